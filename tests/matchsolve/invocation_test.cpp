// How matchsolve finds its input, reports a bad one and treats its command
// line.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/version.h"
#include "tests/matchsolve/harness.h"
#include "tests/support/run_checker.h"

namespace matchsolve_test {
namespace {

using testing_support::Dos;

const std::string kWorkedInput = Dos("2\nAB\nD\n2\nA\nBD\n");
const std::string kWorkedAnswer = "3\r\nAB+D\r\nA+BD\r\n";
const std::string kUsageLine =
    "usage: matchsolve [--line-ends dos|keep] [--version] [--help] [FILE|-]\n";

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
  EXPECT_EQ(run.errors, "match.in: No such file or directory\n");
}

// The message names the path as given and the cause.
TEST(MatchSolveInput, OnlyARegularFileOpensByPath) {
  TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  const std::string fifo = (dir.path() / "fifo").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string missing = (dir.path() / "missing").string();
  for (const auto& [path, cause] :
       {std::pair{dir.path().string(), "not a regular file"}, std::pair{fifo, "not a regular file"},
        std::pair{missing, "No such file or directory"},
        std::pair{std::string(), "No such file or directory"}}) {
    SCOPED_TRACE("path \"" + path + "\"");
    const RunResult run = Solve({path});
    ASSERT_EQ(run.failure, "");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, path + ": " + cause + "\n");
  }
}

TEST(MatchSolveInput, AnUnreadableFileIsNamedWithItsCause) {
  if (geteuid() == 0)
    GTEST_SKIP() << "root reads every file";
  TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  const std::string file = dir.Write("match.in", kWorkedInput);
  ASSERT_EQ(chmod(file.c_str(), 0), 0);
  const RunResult run = Solve({file});
  ASSERT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.errors, file + ": Permission denied\n");
}

// A read that fails is the input's fault, not a verdict on its bytes.
TEST(MatchSolveInput, AFailedReadOfStandardInputIsNamed) {
  TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  RunOptions from_directory;
  from_directory.stdin_file = dir.path().string();
  from_directory.capture_stderr = true;
  const RunResult run = testing_support::RunProcess(MATCHSOLVE_BINARY, {}, from_directory);
  ASSERT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.errors, "standard input: Is a directory\n");
}

struct BadInput {
  const char* name;
  std::string input;
  std::string message;  // after "standard input: ", without the LF
  std::vector<std::string> args = {};
};

void PrintTo(const BadInput& c, std::ostream* os) {
  *os << c.name;
}

class BadInputTest : public testing::TestWithParam<BadInput> {};

// Nothing reaches standard output, so a judge's script cannot store a
// broken reference answer.
TEST_P(BadInputTest, NamesTheLineAndTheCauseAndGivesNoAnswer) {
  const BadInput& c = GetParam();
  const RunResult run = Solve(c.args, c.input);
  ASSERT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.errors, "standard input: " + c.message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    CheckersReadingRules, BadInputTest,
    testing::Values(
        BadInput{"count_too_large", Dos("101\n"),
                 "line 1: count 101, a collection holds 0 to 100 strings"},
        BadInput{"count_negative", Dos("1\nA\n-1\n"),
                 "line 3: count -1, a collection holds 0 to 100 strings"},
        // The blanks before a count may cross line ends.
        BadInput{"count_after_empty_lines", Dos("\n\n101\n"),
                 "line 3: count 101, a collection holds 0 to 100 strings"},
        BadInput{"count_beyond_32_bits", Dos("2147483648\n"),
                 "line 1: 2147483648 does not fit in 32 bits"},
        BadInput{"count_of_eleven_nines", Dos("99999999999\n"),
                 "line 1: 99999999999 does not fit in 32 bits"},
        BadInput{"hexadecimal_count_beyond_32_bits", Dos("1\nA\n-$100000000\n"),
                 "line 3: -$100000000 does not fit in 32 bits"},
        BadInput{"letter_glued_to_count", Dos("2x\nA\nB\n0\n"), "line 1: \"2x\" is not a number"},
        BadInput{"lone_sign", Dos("1\nA\n-\n"), "line 3: \"-\" is not a number"},
        BadInput{"random_bytes", std::string("\xc3\x28\xa0\"\\\x01\x9b", 7),
                 "line 1: \"\\xC3(\\xA0\\x22\\x5C\" is not a number"},
        BadInput{"letters_for_a_count", Dos("A B\n"), "line 1: \"A\" is not a number"},
        BadInput{"lower_case_letter", Dos("1\nAb\n0\n"), "line 2: 'b' is not a capital letter"},
        BadInput{"blank_in_a_string", Dos("1\nA B\n1\nA\n"),
                 "line 2: a space is not a capital letter"},
        BadInput{"trailing_blank", Dos("1\nA \n1\nA\n"), "line 2: a space is not a capital letter"},
        BadInput{"byte_0x80", Dos("1\n\x80\n0\n"), "line 2: byte 0x80 is not a capital letter"},
        BadInput{"digit_in_collection_2", Dos("1\nA\n1\nA1\n"),
                 "line 4: '1' is not a capital letter"},
        BadInput{"lower_case_with_lf_line_ends", "1\nA\n1\nab\n",
                 "line 4: 'a' is not a capital letter"},
        // A CR alone ends a line for matchchk's reader, and nothing else
        // does when line ends are kept.
        BadInput{"lower_case_with_cr_line_ends", "1\rA\r1\rab\r",
                 "line 4: 'a' is not a capital letter"},
        BadInput{"lf_kept_inside_a_string",
                 "1\r\nA\nb\r\n0\r\n",
                 "line 2: an LF is not a capital letter",
                 {"--line-ends", "keep"}}),
    [](const testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

// The line ends as the judge's adapter gives them to matchchk, unless the
// bytes are to be kept.
TEST(MatchSolveLineEnds, LfLineEndsReadAsTheJudgeReadsThem) {
  const std::string lf = "2\nAB\nD\n2\nA\nBD\n";
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {}, {"--line-ends", "dos"}, {"--line-ends=dos"}, {"-", "--line-ends", "dos"}}) {
    SCOPED_TRACE(testing::PrintToString(args));
    const RunResult run = Solve(args, lf);
    ASSERT_EQ(run.failure, "");
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.output, kWorkedAnswer);
  }
  // Without a CR the first line runs to the end of the file.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--line-ends", "keep"}, {"--line-ends=keep"}}) {
    SCOPED_TRACE(testing::PrintToString(args));
    const RunResult run = Solve(args, lf);
    ASSERT_EQ(run.failure, "");
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.output, "0\r\n");
  }
}

struct UsageCase {
  std::vector<std::string> args;
  std::string problem;
};

TEST(MatchSolveCommandLine, UsageErrorsExitWith2WithTheProblemAndTheUsageLine) {
  const std::vector<UsageCase> cases = {
      {{"a.in", "b.in"}, "one input at most, got a second: b.in"},
      {{"-", "-"}, "one input at most, got a second: -"},
      {{"-x"}, "unknown option -x"},
      {{"--task"}, "unknown option --task"},
      {{"--line-ends"}, "--line-ends needs a value, dos or keep"},
      {{"--line-ends", "unix"}, "--line-ends wants dos or keep, got \"unix\""},
      {{"--line-ends="}, "--line-ends wants dos or keep, got \"\""},
      {{"--line-endsx"}, "unknown option --line-endsx"},
  };
  for (const UsageCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const RunResult run = Solve(c.args, kWorkedInput);
    ASSERT_EQ(run.failure, "");
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, "matchsolve: " + c.problem + "\n" + kUsageLine);
  }
}

TEST(MatchSolveCommandLine, HelpGoesToStandardOutput) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--help"}, {"a.in", "--help", "-x"}}) {
    const RunResult run = Solve(args, kWorkedInput);
    ASSERT_EQ(run.failure, "");
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.output.rfind(kUsageLine, 0), 0u) << run.output;
    EXPECT_NE(run.output.find("Exit codes"), std::string::npos);
    EXPECT_NE(run.output.find("--line-ends keep"), std::string::npos);
  }
}

TEST(MatchSolveCommandLine, VersionIsTheProjects) {
  const RunResult run = Solve({"--version"}, kWorkedInput);
  ASSERT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.output, "matchsolve " + std::string(platform::kVersion) + "\n");
}

TEST(MatchSolveOutput, ARefusedAnswerIsAnErrorNotASuccess) {
  RunOptions full;
  full.stdout_mode = testing_support::Stdout::kDevFull;
  const RunResult run = Solve({}, kWorkedInput, full);
  ASSERT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_EQ(run.errors, "ERROR: Cannot write the answer!\r\n");
}

// A reader that has gone is a failed write, not a death by SIGPIPE.
TEST(MatchSolveOutput, AReaderThatHasGoneIsAnErrorNotASignal) {
  RunOptions broken;
  broken.stdout_mode = testing_support::Stdout::kBrokenPipe;
  const RunResult run = Solve({}, kWorkedInput, broken);
  ASSERT_EQ(run.failure, "");
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_EQ(run.errors, "ERROR: Cannot write the answer!\r\n");
}

}  // namespace
}  // namespace matchsolve_test
