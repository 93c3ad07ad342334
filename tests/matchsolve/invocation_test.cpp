// How matchsolve finds its input, reports a bad one and treats its command
// line.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/matchsolve/harness.h"
#include "tests/support/case_name.h"
#include "tests/support/run_checker.h"

namespace matchsolve_test {
namespace {

using testing_support::Dos;
using testing_support::PrintTo;

const std::string kWorkedInput = Dos("2\nAB\nD\n2\nA\nBD\n");
const std::string kWorkedAnswer = "3\r\nAB+D\r\nA+BD\r\n";
const std::string kIoError = "ERROR: I/O error occured!\r\n";

TEST(MatchSolveInput, PathAndStandardInputGiveTheSameAnswer) {
  TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  const std::string file = dir.Write("case-07.txt", kWorkedInput);

  const RunResult from_stdin = Solve({}, kWorkedInput);
  const RunResult from_dash = Solve({"-"}, kWorkedInput);
  // Standard input is ignored once a path is given.
  const RunResult from_path = Solve({file}, "1\r\nA\r\n1\r\nA\r\n");
  RunOptions in_dir;
  in_dir.working_directory = dir.path();
  const RunResult from_relative_path = Solve({"case-07.txt"}, "", in_dir);

  for (const RunResult* run : {&from_stdin, &from_dash, &from_path, &from_relative_path}) {
    ASSERT_EQ(run->failure, "");
    EXPECT_EQ(run->exit_code, 0);
    EXPECT_EQ(run->output, kWorkedAnswer);
    EXPECT_EQ(run->errors, "");
  }
}

TEST(MatchSolveInput, PathIsTakenExactlyWithoutLookupIgnoringCase) {
  TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  dir.Write("MATCH.IN", kWorkedInput);
  RunOptions in_dir;
  in_dir.working_directory = dir.path();
  const RunResult run = Solve({"match.in"}, "", in_dir);
  ASSERT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.errors, kIoError);
}

TEST(MatchSolveInput, OnlyARegularFileOpensByPath) {
  TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  const std::string fifo = (dir.path() / "fifo").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path :
       {dir.path().string(), fifo, (dir.path() / "missing").string(), std::string()}) {
    SCOPED_TRACE("path \"" + path + "\"");
    const RunResult run = Solve({path});
    ASSERT_EQ(run.failure, "");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, kIoError);
  }
}

struct BadInput {
  const char* name;
  std::string input;
  std::string message;
};

class BadInputTest : public testing::TestWithParam<BadInput> {};

// The message is the checker's own line, and nothing reaches standard
// output, so a judge's script cannot store a broken reference answer.
TEST_P(BadInputTest, GivesTheCheckersMessageAndNoAnswer) {
  const BadInput& c = GetParam();
  const RunResult run = Solve({}, c.input);
  ASSERT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.errors, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    CheckersReadingRules, BadInputTest,
    testing::Values(
        BadInput{"count_too_large", Dos("101\n"), "ERROR: The size of collection is wrong!\r\n"},
        BadInput{"count_negative", Dos("1\nA\n-1\n"),
                 "ERROR: The size of collection is wrong!\r\n"},
        BadInput{"count_beyond_32_bits", Dos("2147483648\n"), kIoError},
        BadInput{"letter_glued_to_count", Dos("2x\nA\nB\n0\n"), kIoError},
        BadInput{"lower_case_letter", Dos("1\nAb\n0\n"), "ERROR: Wrong character in input!\r\n"},
        BadInput{"blank_in_a_string", Dos("1\nA \n1\nA\n"), "ERROR: Wrong character in input!\r\n"},
        BadInput{"digit_in_collection_2", Dos("1\nA\n1\nA1\n"),
                 "ERROR: Wrong character in input!\r\n"}),
    testing_support::CaseName());

TEST(MatchSolveCommandLine, UsageErrorsExitWith2AndAUsageLine) {
  const std::vector<std::vector<std::string>> command_lines = {
      {"a.in", "b.in"}, {"-", "-"}, {"-x"}, {"--task"}};
  for (const std::vector<std::string>& args : command_lines) {
    SCOPED_TRACE(args[0]);
    const RunResult run = Solve(args, kWorkedInput);
    ASSERT_EQ(run.failure, "");
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors.rfind("usage: matchsolve [FILE]", 0), 0u) << run.errors;
  }
}

TEST(MatchSolveCommandLine, HelpGoesToStandardOutput) {
  const RunResult run = Solve({"--help"}, kWorkedInput);
  ASSERT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.output.rfind("usage: matchsolve [FILE]", 0), 0u) << run.output;
  EXPECT_NE(run.output.find("Exit codes"), std::string::npos);
}

TEST(MatchSolveOutput, ARefusedAnswerIsAnErrorNotASuccess) {
  RunOptions full;
  full.stdout_mode = testing_support::Stdout::kDevFull;
  const RunResult run = Solve({}, kWorkedInput, full);
  ASSERT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_EQ(run.errors, "ERROR: Cannot write the answer!\r\n");
}

}  // namespace
}  // namespace matchsolve_test
