// The report's line-end converter and the report collector, in process: a
// line end split across two pieces must come out as if it came in one.
#include "platform/line_ends.h"

#include <gtest/gtest.h>

#include <string>

#include "judgeadapt/report.h"

namespace judgeadapt {
namespace {

// One input and the text expected after conversion, where a "\r" goes only when a "\n" comes right
// after it.
struct Conversion {
  std::string in;
  std::string unix;
};

// A lone "\r" is data and stays. In "\r\r\n\n\r" the first one is kept, the second goes with its
// "\n", and the last has nothing after it, so it is kept too.
const Conversion kConversions[] = {
    {"a\nb\r\nc\rd\n\n", "a\nb\nc\rd\n\n"},
    {"\r\r\n\n\r", "\r\n\n\r"},
    {"\r\n\r\n", "\n\n"},
    {"x", "x"},
    {"123456789abcdef\r\n89abcde\n\n", "123456789abcdef\n89abcde\n\n"},
    {"\n234567\r\r\n34567\n", "\n234567\r\n34567\n"},
};

// Finish has to come last: a "\r" that ends a piece can't be judged until the next byte or the end
// of input is known.
std::string ToUnix(const std::string& in, std::size_t split) {
  platform::UnixLineEnds converter;
  std::string out;
  converter.Convert(std::string_view(in).substr(0, split), out);
  converter.Convert(std::string_view(in).substr(split), out);
  converter.Finish(out);
  return out;
}

TEST(JudgeadaptLineEndsUnit, EverySplitGivesTheWholeConversion) {
  for (const Conversion& c : kConversions) {
    // The bound is inclusive, so the first and the last split hand the converter an empty piece.
    for (std::size_t split = 0; split <= c.in.size(); ++split) {
      EXPECT_EQ(ToUnix(c.in, split), c.unix) << ::testing::PrintToString(c.in) << " at " << split;
    }
  }
}

std::string LastLine(const std::string& raw) {
  Report report;
  report.Append(raw);
  report.Finish();
  return std::string(report.last_line());
}

// A final line end closes the last line and starts no new one, but a blank line after it counts:
// "two\r\n\r\n" gives "".
TEST(JudgeadaptLineEndsUnit, LastLineOfAReport) {
  EXPECT_EQ(LastLine("one\r\ntwo\r\n"), "two");
  EXPECT_EQ(LastLine("one\r\ntwo"), "two");
  EXPECT_EQ(LastLine("one\ntwo\n"), "two");
  EXPECT_EQ(LastLine("two\r\n\r\n"), "");
  EXPECT_EQ(LastLine(""), "");
  EXPECT_EQ(LastLine(std::string(100000, 'x') + "\r\ntwo\r\n"), "two");
  // A long last line must not be cut to its tail and pass for a shorter one.
  EXPECT_NE(LastLine(std::string(1000, 'x') + "two\r\n"), "two");
}

TEST(JudgeadaptLineEndsUnit, LastLineSurvivesManySmallPieces) {
  Report report;
  std::string raw = std::string(3000, 'y') + "\r\nRESULT: Solution ACCPETED!\r\n";
  // Single bytes put every "\r" and its "\n" into separate Append calls.
  for (char c : raw)
    report.Append(std::string_view(&c, 1));
  report.Finish();
  EXPECT_EQ(report.last_line(), "RESULT: Solution ACCPETED!");
  EXPECT_EQ(report.text(), std::string(3000, 'y') + "\nRESULT: Solution ACCPETED!\n");
}

TEST(JudgeadaptLineEndsUnit, ReportTextStopsAtTheLimitAcrossPieces) {
  Report report;
  // Twenty pieces make 140000 bytes. The kept text must be exactly kReportLimit long, even when
  // the limit falls inside a piece.
  std::string piece(7000, 'z');
  for (int i = 0; i < 20; ++i)
    report.Append(piece);
  report.Finish();
  EXPECT_EQ(report.text(), std::string(kReportLimit, 'z'));
}

}  // namespace
}  // namespace judgeadapt
