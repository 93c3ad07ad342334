// judgeadapt over the checkers it runs inside itself, under every protocol.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "matchchk/matchchk.h"
#include "testing/line_ends.h"
#include "tests/judgeadapt/harness.h"
#include "tests/support/case_name.h"

namespace judgeadapt_test {
namespace {

using testing_support::PrintTo;

const std::string kSeparator = std::string(matchchk::kSeparatorWidth, '-') + "\n";
const std::string kCoverInput = "2 3\n1 0 1\n0 1 1\n";
// Collections {A, AB} and {AA, B}: the shortest common string is AA.
const std::string kMatchInput = "2\nA\nAB\n2\nAA\nB\n";

struct CheckerCase {
  const char* name;
  bool match;
  std::string input;
  std::string output;
  Verdict verdict;
  std::string report;  // as the judge gets it: LF line ends
};

const CheckerCase kCheckerCases[] = {
    {"cover_accepted", false, kCoverInput, "2\n1 2\n", Verdict::kAccepted, "Correct!\n"},
    {"cover_wrong", false, kCoverInput, "1\n1\n", Verdict::kWrong, "Requirement not fullfilled!\n"},
    {"cover_bad_input", false, "2 3\n1 0\n", "1\n1\n", Verdict::kJudgeError,
     "Incorrect input file!\n"},
    {"match_accepted", true, kMatchInput, "2\nA+A\nAA\n", Verdict::kAccepted,
     kSeparator + "Reading input file...\nReading output file...\nThe length of solution: 2\n"
                  "Verifying the solution...\nSolving the task...\nTester's solution's length: 2\n"
                  "RESULT: Solution ACCPETED!\n"},
    {"match_wrong", true, kMatchInput, "3\nA+AB\nAA+B\n", Verdict::kWrong,
     kSeparator + "Reading input file...\nReading output file...\nThe length of solution: 3\n"
                  "Verifying the solution...\nSolving the task...\nTester's solution's length: 2\n"
                  "RESULT: Solution NOT accepted!\n"},
    {"match_bad_input", true, "101\n", "0\n", Verdict::kJudgeError,
     kSeparator + "Reading input file...\nERROR: The size of collection is wrong!\n"},
};

class JudgeadaptEndToEnd
    : public JudgeadaptTest,
      public ::testing::WithParamInterface<std::tuple<ProtocolCase, CheckerCase>> {};

TEST_P(JudgeadaptEndToEnd, GivesTheCheckersVerdictTheProtocolsWay) {
  const auto& [protocol, c] = GetParam();
  AdapterResult result = RunUnder(protocol, c.match ? "matchchk" : "coverchk", c.input, c.output);
  EXPECT_EQ(result.exit_code, protocol.CodeOf(c.verdict)) << result.err;

  if (protocol.score_on_stdout && c.verdict != Verdict::kJudgeError) {
    bool accepted = c.verdict == Verdict::kAccepted;
    EXPECT_EQ(result.out, accepted ? "1.0\n" : "0.0\n");
    std::string admin_lines;
    for (std::size_t at = 0; at < c.report.size();) {
      std::size_t end = c.report.find('\n', at);
      admin_lines += "ADMIN_MESSAGE: " + c.report.substr(at, end + 1 - at);
      at = end + 1;
    }
    EXPECT_EQ(result.err, (accepted ? "translate:success\n" : "translate:wrong\n") + admin_lines);
    return;
  }
  EXPECT_EQ(result.out, "");
  // The message: the report, and after a judge error one reason line,
  // which kattis keeps apart in judgeerror.txt.
  std::string rest;
  if (protocol.message == Channel::kFeedbackDir) {
    EXPECT_EQ(result.message, c.report);
    EXPECT_EQ(result.err, "");
    rest = result.judge_error_file;
    if (c.verdict != Verdict::kJudgeError) {
      EXPECT_TRUE(rest.starts_with("<missing ")) << rest;
      rest.clear();
    }
  } else {
    ASSERT_EQ(result.message.substr(0, c.report.size()), c.report);
    rest = result.message.substr(c.report.size());
  }
  if (c.verdict == Verdict::kJudgeError) {
    EXPECT_TRUE(rest.starts_with("judgeadapt: ")) << rest;
    EXPECT_EQ(rest.find('\n'), rest.size() - 1) << rest;
  } else {
    EXPECT_EQ(rest, "");
  }
}

INSTANTIATE_TEST_SUITE_P(ProtocolsAndCheckers, JudgeadaptEndToEnd,
                         ::testing::Combine(::testing::ValuesIn(kProtocols),
                                            ::testing::ValuesIn(kCheckerCases)),
                         testing_support::CaseName());

TEST_F(JudgeadaptTest, NamesTheCauseOfAJudgeError) {
  AdapterResult result = RunUnder(Protocol("testlib"), "coverchk", "2 3\n1 0\n", "1\n1\n");
  EXPECT_EQ(result.exit_code, 3);
  EXPECT_NE(result.err.find("judgeadapt: coverchk found the input file missing or malformed"),
            std::string::npos)
      << result.err;
}

// Files as a Linux program writes them: LF alone. Converted, matchchk
// accepts the right answer; kept, it rejects the answer's first line.
TEST_F(JudgeadaptTest, LineEndsDecideWhetherMatchchkCanReadLinuxFiles) {
  const std::string answer = "2\nA+A\nAA\n";
  AdapterResult by_default = RunUnder(Protocol("testlib"), "matchchk", kMatchInput, answer);
  EXPECT_EQ(by_default.exit_code, 0) << by_default.err;
  EXPECT_TRUE(by_default.err.ends_with("RESULT: Solution ACCPETED!\n")) << by_default.err;

  AdapterResult dos =
      RunUnder(Protocol("testlib"), "matchchk", kMatchInput, answer, {"--line-ends", "dos"});
  EXPECT_EQ(dos.exit_code, 0) << dos.err;

  AdapterResult keep =
      RunUnder(Protocol("testlib"), "matchchk", kMatchInput, answer, {"--line-ends=keep"});
  EXPECT_EQ(keep.exit_code, 1) << keep.err;
  EXPECT_NE(keep.err.find("ERROR: Wrong length of shortest string!\n"), std::string::npos)
      << keep.err;
}

TEST_F(JudgeadaptTest, KeepPassesDosFilesToMatchchkAsTheyAre) {
  AdapterResult result = RunUnder(Protocol("kattis"), "matchchk", Dos(kMatchInput),
                                  Dos("2\nA+A\nAA\n"), {"--line-ends", "keep"});
  EXPECT_EQ(result.exit_code, 42) << result.err;
  EXPECT_TRUE(result.message.ends_with("RESULT: Solution ACCPETED!\n")) << result.message;
}

// Under the CR LF rule the files are read where they are: matchchk's
// reader applies the rule as it reads, coverchk drops every CR. The verdict
// and message must be those of the files with the rule applied byte by byte
// and kept, wherever a bare LF, a CR or a Ctrl-Z stands.
TEST_F(JudgeadaptTest, FilesReadAsIfTheRuleWereApplied) {
  struct Files {
    const char* checker;
    std::string input;
    std::string output;
  };
  const std::string long_line = std::string(55, 'A');
  const Files kFiles[] = {
      {"coverchk", kCoverInput, "2\n1\n2\n"},
      {"coverchk", "2\r3\n1 0 1\n0 1 1", "2\n1\r\n2"},
      {"coverchk", "2 3\n\n\r\n1 0 1\r0 1 1\n", "1\n\r1\n"},
      {"coverchk", "2 3\n1 0 1\n0 1 1\n", "2\n1\r\r\n\n3"},
      {"coverchk", "\r\n\n2 3 1 0 1 0 1 1\n\x1A" + std::string("1"), "1\n2\x1A\n1"},
      {"matchchk", kMatchInput, "2\nA+A\nAA\n"},
      {"matchchk", "2\r\nA\nAB\r\n2\r\nAA\r\nB\r\n", "2\r\nA+A\nAA\r\n"},
      {"matchchk", "2\r\r\nA\r\nAB\n2\nAA\nB", "2\r\nA+A\nAA"},
      {"matchchk", "\n\n\r\n2 strings\nA\nAB\n2\nAA\nB\n", "2\nA+A\nAA\n \t\n\r\n"},
      {"matchchk", kMatchInput, "2\nA+\nA\nAA\n"},
      {"matchchk", kMatchInput, "2\nA+A\nAA\x1A\nB"},
      {"matchchk", "1\n" + long_line + "\nB\n1\n" + long_line + "\n", "55\nA\nA\n"},
  };
  for (const Files& f : kFiles) {
    AdapterResult as_given = RunUnder(Protocol("kattis"), f.checker, f.input, f.output);
    AdapterResult converted =
        RunUnder(Protocol("kattis"), f.checker, reference::DosByBytes(f.input),
                 reference::DosByBytes(f.output), {"--line-ends", "keep"});
    const std::string shown = ::testing::PrintToString(f.input + "|" + f.output);
    EXPECT_EQ(as_given.exit_code, converted.exit_code) << shown;
    EXPECT_EQ(as_given.message, converted.message) << shown;
  }
}

}  // namespace
}  // namespace judgeadapt_test
