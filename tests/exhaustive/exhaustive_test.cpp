// Every file of up to a few bytes over the bytes that matter to the
// checkers' readers, each checked in process against the reference models
// on exit code and report, byte for byte. Random and fuzzed files pass by
// the one short file that a reader gets wrong; here none is left out.
//
// Each case varies one file and holds the other fixed. Its bounds are those
// of `make test`, one for the plain tree and a lower one for the sanitized
// tree, where a run of matchchk costs a hundred times more (each of its
// large blocks is a fresh mapping there). EXHAUSTIVE_EXTRA_BYTES in the
// environment adds to every bound (`make exhaustive`).

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "coverchk/coverchk.h"
#include "matchchk/driver.h"
#include "platform/heap.h"
#include "testing/cover_model.h"
#include "testing/cut_files.h"
#include "testing/line_ends.h"
#include "testing/match_model.h"
#include "testing/memory_platform.h"
#include "tests/support/case_name.h"

#ifndef EXHAUSTIVE_SANITIZED
#define EXHAUSTIVE_SANITIZED 0
#endif

namespace {

using testing_support::PrintTo;

enum class Task { kCover, kMatch };
enum class Varied { kInput, kAnswer };

struct Case {
  const char* name;
  Task task;
  Varied varied;
  std::string fixed;      // the file that stays
  std::string alphabet;   // the bytes of the varied file
  int longest;            // its bytes at most, in `make test`
  int sanitized_longest;  // and in its sanitized tree
};

struct Outcome {
  std::string report;
  int exit_code;
  bool operator==(const Outcome&) const = default;
};

// Reads end after every byte, so that each byte of a file is the first of a
// new read buffer.
const std::vector<std::size_t> kEveryByte = [] {
  std::vector<std::size_t> cuts;
  for (std::size_t at = 1; at <= 64; ++at)
    cuts.push_back(at);
  return cuts;
}();

Outcome RunCover(const std::string& in, const std::string& out, bool byte_reads) {
  reference::MemoryFiles memory;
  memory.Add("lazy.in", in);
  memory.Add("lazy.out", out);
  reference::CutFiles files(memory, byte_reads ? kEveryByte : std::vector<std::size_t>{});
  reference::MemoryOutput output;
  const int exit_code = coverchk::RunCoverCheck(files, output);
  return {output.text(), exit_code};
}

Outcome RunMatch(const std::string& in, const std::string& out, platform::LineEnds rule,
                 bool byte_reads) {
  reference::MemoryFiles memory;
  memory.Add("match.in", in);
  memory.Add("MATCH.OUT", out);
  reference::CutFiles files(memory, byte_reads ? kEveryByte : std::vector<std::size_t>{});
  reference::MemoryOutput output;
  platform::Heap heap;
  matchchk::CheckerState state;
  const int exit_code = matchchk::RunMatchCheck({files, output, heap}, state, rule);
  return {output.text(), exit_code};
}

Outcome CoverModel(const std::string& in, const std::string& out) {
  reference::CoverVerdict verdict = reference::ExpectedCoverVerdict(in, out);
  return {verdict.line, verdict.exit_code};
}

Outcome MatchModel(const std::string& in, const std::string& out) {
  reference::MatchVerdict verdict = reference::ExpectedMatchVerdict(in, out);
  return {verdict.report, verdict.exit_code};
}

// A file's bytes as a C string literal would spell them.
std::string Escaped(std::string_view bytes) {
  std::ostringstream text;
  text << '"';
  for (unsigned char c : bytes) {
    if (c == '\r')
      text << "\\r";
    else if (c == '\n')
      text << "\\n";
    else if (c == '\t')
      text << "\\t";
    else if (c < 32)
      text << "\\x" << std::hex << static_cast<int>(c) << std::dec;
    else
      text << c;
  }
  return text.str() + '"';
}

// Keeps the first few files on which a run and the model part.
class Mismatches {
 public:
  void Check(const char* run, const std::string& file, const Outcome& got,
             const Outcome& expected) {
    if (got == expected)
      return;
    if (++count_ <= kShown) {
      shown_ << run << " on " << Escaped(file) << ": exit " << got.exit_code << ", report "
             << Escaped(got.report) << "; the model: exit " << expected.exit_code << ", report "
             << Escaped(expected.report) << "\n";
    }
  }
  long count() const { return count_; }
  std::string shown() const { return shown_.str(); }

 private:
  static constexpr long kShown = 5;
  long count_ = 0;
  std::ostringstream shown_;
};

int ExtraBytes() {
  const char* value = std::getenv("EXHAUSTIVE_EXTRA_BYTES");
  return value ? std::atoi(value) : 0;
}

class ExhaustiveTest : public testing::TestWithParam<Case> {};

TEST_P(ExhaustiveTest, EveryFileGivesTheModelsVerdict) {
  const Case& c = GetParam();
  const int longest = (EXHAUSTIVE_SANITIZED ? c.sanitized_longest : c.longest) + ExtraBytes();
  ASSERT_GE(longest, 0);
  Mismatches mismatches;
  long files = 0;

  auto check = [&](const std::string& varied) {
    ++files;
    const std::string& in = c.varied == Varied::kInput ? varied : c.fixed;
    const std::string& out = c.varied == Varied::kAnswer ? varied : c.fixed;
    if (c.task == Task::kCover) {
      const Outcome expected = CoverModel(in, out);
      mismatches.Check("whole reads", varied, RunCover(in, out, false), expected);
      mismatches.Check("byte reads", varied, RunCover(in, out, true), expected);
      return;
    }
    const Outcome expected = MatchModel(in, out);
    mismatches.Check("whole reads", varied, RunMatch(in, out, platform::LineEnds::kKeep, false),
                     expected);
    // Under the CR LF rule the files read as converted byte by byte.
    const std::string dos_in = reference::DosByBytes(in);
    const std::string dos_out = reference::DosByBytes(out);
    mismatches.Check("CR LF rule, byte reads", varied,
                     RunMatch(in, out, platform::LineEnds::kDos, true),
                     dos_in == in && dos_out == out ? expected : MatchModel(dos_in, dos_out));
  };

  // Every string of 0 to `longest` bytes over the alphabet, shorter ones
  // first, as a counter whose digits are the alphabet's bytes.
  std::string file;
  check(file);
  for (int length = 1; length <= longest; ++length) {
    std::vector<std::size_t> digits(length, 0);
    file.assign(length, c.alphabet[0]);
    for (;;) {
      check(file);
      int at = length - 1;
      while (at >= 0 && ++digits[at] == c.alphabet.size()) {
        digits[at] = 0;
        file[at] = c.alphabet[0];
        --at;
      }
      if (at < 0)
        break;
      file[at] = c.alphabet[digits[at]];
    }
  }

  std::cout << files << " files of up to " << longest << " bytes\n";
  EXPECT_EQ(mismatches.count(), 0) << mismatches.shown();
}

// The answer alphabets: for "lazy.out" the digits of the course numbers and
// counts, a sign, the blanks, the bytes text mode gives a meaning, and a
// letter; for "MATCH.OUT" the letters of the collections, the joining sign,
// the one digit of the case's lengths, the blanks, the line ends, Ctrl-Z
// and a letter no collection holds.
const std::string kCoverAnswerBytes = std::string("012- \t\r\n\x1a") + "x";
std::string MatchAnswerBytes(char digit) {
  return std::string("AB+") + digit + " \r\n\x1a" + "a";
}
// The input alphabets: for "lazy.in" as for "lazy.out"; for "match.in" the
// counts' digits and sign, the letters, the blanks, the line ends, Ctrl-Z
// and a letter that is no capital.
const std::string kCoverInputBytes = kCoverAnswerBytes;
const std::string kMatchInputBytes = std::string("01-AB \r\n\x1a") + "a";

const Case kCases[] = {
    // Both courses are needed.
    {"CoverAnswerBothCoursesNeeded", Task::kCover, Varied::kAnswer, "2 3\n1 0 1\n0 1 1\n",
     kCoverAnswerBytes, 6, 5},
    // The second course alone, a table value of 2 that meets nothing.
    {"CoverAnswerSecondCourseAlone", Task::kCover, Varied::kAnswer, "2 1\r\n2\r\n1\r\n",
     kCoverAnswerBytes, 6, 5},
    // No course and no requirement: any count up to 0 is correct.
    {"CoverAnswerEmptyTable", Task::kCover, Varied::kAnswer, "0 0", kCoverAnswerBytes, 6, 5},
    {"CoverInputAnswerOneCourse", Task::kCover, Varied::kInput, "1 1", kCoverInputBytes, 6, 5},
    {"CoverInputAnswerTwoCourses", Task::kCover, Varied::kInput, "2\r\n2 1\r\n", kCoverInputBytes,
     6, 5},
    // First A, AB; second A, B: the optimum is 1, "1\r\nA\r\nA" is accepted.
    {"MatchAnswerOptimumOne", Task::kMatch, Varied::kAnswer, "2\r\nA\r\nAB\r\n2\r\nA\r\nB\r\n",
     MatchAnswerBytes('1'), 7, 4},
    // First A, second B: no common string, and only 0 to be accepted, which
    // short files already say in every way.
    {"MatchAnswerNoCommonString", Task::kMatch, Varied::kAnswer, "1\r\nA\r\n1\r\nB\r\n",
     MatchAnswerBytes('0'), 6, 4},
    // First an empty string and A, second A: the solver finds 0, so a
    // verified 1 proves it wrong.
    {"MatchAnswerEmptyFirstString", Task::kMatch, Varied::kAnswer, "2\r\n\r\nA\r\n1\r\nA\r\n",
     MatchAnswerBytes('1'), 7, 4},
    {"MatchInputAnswerZero", Task::kMatch, Varied::kInput, "0\r\n", kMatchInputBytes, 6, 3},
    {"MatchInputAnswerA", Task::kMatch, Varied::kInput, "1\r\nA\r\nA\r\n", kMatchInputBytes, 6, 3},
    {"MatchInputAnswerBOverA", Task::kMatch, Varied::kInput, "1\r\nA\r\nB", kMatchInputBytes, 6, 3},
};

INSTANTIATE_TEST_SUITE_P(Exhaustive, ExhaustiveTest, testing::ValuesIn(kCases),
                         testing_support::CaseName());

}  // namespace
