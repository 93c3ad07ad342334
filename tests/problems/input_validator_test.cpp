// The input validators: every test input of both packages passes, and a
// table of inputs at and beyond each limit and line-end rule.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/problems/package.h"
#include "tests/support/case_name.h"
#include "tests/support/run_checker.h"
#include "tests/support/run_process.h"

namespace problems_test {
namespace {

using testing_support::Dos;
using testing_support::PrintTo;

int ValidateInput(const std::string& task, const std::string& bytes) {
  testing_support::RunOptions options;
  options.stdin_bytes = bytes;
  const auto run = testing_support::RunProcess(
      task == "lazy" ? LAZY_INPUT_VALIDATOR : MATCH_INPUT_VALIDATOR, {}, options);
  return run.exit_code;
}

TEST(InputValidator, AcceptsEveryTestInput) {
  for (const char* task : kTasks)
    for (const fs::path& input : Inputs(task))
      EXPECT_EQ(ValidateInput(task, ReadFile(input)), kAccepted) << task << " " << CaseName(input);
}

std::string Repeat(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i)
    text += line;
  return text;
}

// "C R" and C rows of R ones, with CR LF line ends.
std::string Ones(int courses, int requirements) {
  std::string row = "1";
  for (int r = 1; r < requirements; ++r)
    row += " 1";
  return std::to_string(courses) + " " + std::to_string(requirements) + "\r\n" +
         Repeat(row + "\r\n", courses);
}

// A collection of `count` copies of `line`, with CR LF line ends.
std::string Side(int count, const std::string& line) {
  return std::to_string(count) + "\r\n" + Repeat(line + "\r\n", count);
}

struct InputCase {
  const char* name;
  const char* task;
  std::string bytes;
  int verdict;
};

class InputValidatorCase : public ::testing::TestWithParam<InputCase> {};

// An accepted input must also be one on which the checker judges an answer
// ("0" here) instead of finding the judge's files at fault.
TEST_P(InputValidatorCase, GivesItsVerdict) {
  const InputCase& c = GetParam();
  EXPECT_EQ(ValidateInput(c.task, c.bytes), c.verdict);
  if (c.verdict == kAccepted) {
    ScratchDir dir;
    const fs::path input = dir.path() / "case.in";
    std::ofstream(input, std::ios::binary) << c.bytes;
    const Verdict verdict = Validate(ValidatorDir(PackageDir(c.task), c.task), input, "0\n");
    EXPECT_TRUE(verdict.exit_code == kAccepted || verdict.exit_code == kRejected)
        << verdict.exit_code << "\n"
        << verdict.message;
  }
}

const std::string kPair = "2 3\n1 0 1\n0 1 1\n";
const std::string kSample = "2\nAB\nD\n2\nA\nBD\n";
const std::string k50 = std::string(50, 'A');

INSTANTIATE_TEST_SUITE_P(
    Cases, InputValidatorCase,
    ::testing::Values(
        InputCase{"LazyPair", "lazy", Dos(kPair), kAccepted},
        InputCase{"LazyLargest", "lazy", Ones(200, 100), kAccepted},
        InputCase{"LazyNothing", "lazy", Dos("0 0\n"), kAccepted},
        InputCase{"LazyNoRequirements", "lazy", Dos("2 0\n\n\n"), kAccepted},
        InputCase{"LazyLfOnly", "lazy", kPair, kRejected},
        InputCase{"LazyCrOnly", "lazy", "2 3\r1 0 1\r0 1 1\r", kRejected},
        InputCase{"LazyNoLastLineEnd", "lazy", Dos("2 3\n1 0 1\n") + "0 1 1", kRejected},
        InputCase{"LazyTooManyCourses", "lazy", Ones(201, 100), kRejected},
        InputCase{"LazyTooManyRequirements", "lazy", Ones(200, 101), kRejected},
        InputCase{"LazyValueTwo", "lazy", Dos("2 3\n1 0 1\n0 2 1\n"), kRejected},
        InputCase{"LazyUnmetRequirement", "lazy", Dos("2 3\n1 0 1\n0 0 1\n"), kRejected},
        InputCase{"LazyRequirementsWithoutCourses", "lazy", Dos("0 1\n"), kRejected},
        InputCase{"LazyMissingRow", "lazy", Dos("3 3\n1 0 1\n0 1 1\n"), kRejected},
        InputCase{"LazyRowTooShort", "lazy", Dos("2 3\n1 0 1\n1 1\n"), kRejected},
        InputCase{"LazyExtraRow", "lazy", Dos(kPair + "1 1 1\n"), kRejected},
        InputCase{"LazyDoubleSpace", "lazy", Dos("2 3\n1  0 1\n0 1 1\n"), kRejected},
        InputCase{"LazyTrailingSpace", "lazy", Dos("2 3 \n1 0 1\n0 1 1\n"), kRejected},
        InputCase{"LazyLeadingZero", "lazy", Dos("02 3\n1 0 1\n0 1 1\n"), kRejected},
        InputCase{"LazyNegativeCount", "lazy", Dos("-1 0\n"), kRejected},
        InputCase{"LazyEmptyLineAtEnd", "lazy", Dos(kPair + "\n"), kRejected},
        InputCase{"LazyEmpty", "lazy", "", kRejected},
        InputCase{"MatchSample", "match", Dos(kSample), kAccepted},
        InputCase{"MatchLargest", "match", Side(100, k50) + Side(100, k50), kAccepted},
        InputCase{"MatchBothEmpty", "match", Dos("0\n0\n"), kAccepted},
        InputCase{"MatchLfOnly", "match", kSample, kRejected},
        InputCase{"MatchCrOnly", "match", "2\rAB\rD\r2\rA\rBD\r", kRejected},
        InputCase{"MatchNoLastLineEnd", "match", Dos("2\nAB\nD\n2\nA\n") + "BD", kRejected},
        InputCase{"MatchCount101", "match", Side(101, "A") + Side(1, "A"), kRejected},
        InputCase{"MatchString51", "match", Side(1, k50 + "A") + Side(1, "A"), kRejected},
        InputCase{"MatchEmptyString", "match", Dos("2\nAB\n\n1\nA\n"), kRejected},
        InputCase{"MatchLowerCase", "match", Dos("1\nab\n1\nA\n"), kRejected},
        InputCase{"MatchTrailingSpace", "match", Dos("1\nAB \n1\nA\n"), kRejected},
        InputCase{"MatchCountWithText", "match", Dos("1 string\nA\n1\nA\n"), kRejected},
        InputCase{"MatchCountPlus", "match", Dos("+1\nA\n1\nA\n"), kRejected},
        InputCase{"MatchCountHex", "match", Dos("$1\nA\n1\nA\n"), kRejected},
        InputCase{"MatchCountLeadingZero", "match", Dos("01\nA\n1\nA\n"), kRejected},
        InputCase{"MatchFewerStrings", "match", Dos("2\nA\n1\nA\n"), kRejected},
        InputCase{"MatchEmptyLineAtEnd", "match", Dos(kSample + "\n"), kRejected},
        InputCase{"MatchTextAtEnd", "match", Dos(kSample + "A\n"), kRejected},
        InputCase{"MatchEmpty", "match", "", kRejected}),
    testing_support::CaseName());

}  // namespace
}  // namespace problems_test
