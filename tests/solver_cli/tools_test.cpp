// What both reference-answer tools share, run end to end on each: how the
// input is found and a source that cannot be read is named, the command
// line, and an answer that standard output refuses.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/version.h"
#include "tests/support/case_name.h"
#include "tests/support/run_checker.h"
#include "tests/support/run_process.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::Dos;
using testing_support::PrintTo;
using testing_support::RunOptions;
using testing_support::RunResult;
using testing_support::TempDir;

// One tool under test and what it must print for one small input. `name` is the test's name suffix
// as well, through PrintTo and CaseName, and it is expected word for word in the usage, version
// and usage error lines.
struct Tool {
  const char* name;
  const char* binary;
  const char* input_name;  // the checker's name for the input
  std::string input;       // with CR LF line ends
  std::string answer;
  // Compared byte for byte with standard error, so the line end belongs to it: CR LF for one tool,
  // a bare LF for the other.
  std::string refused;  // the line when standard output refuses the answer
};

class ReferenceTool : public testing::TestWithParam<Tool> {
 protected:
  // Takes `options` by value and overwrites its stdin_bytes and capture_stderr, so whatever a
  // caller set in these two is lost. Tests that feed standard input from a file or start another
  // binary call RunProcess themselves.
  RunResult Solve(const std::vector<std::string>& args, const std::string& stdin_bytes = "",
                  RunOptions options = {}) const {
    options.stdin_bytes = stdin_bytes;
    options.capture_stderr = true;
    return testing_support::RunProcess(GetParam().binary, args, options);
  }
  // Ends in a newline, so that it serves both as the tail of a usage error and as the first line
  // of the help.
  std::string UsageLine() const {
    return "usage: " + std::string(GetParam().name) +
           " [--line-ends dos|keep] [--version] [--help] [FILE|-]\n";
  }
};

TEST_P(ReferenceTool, PathAndStandardInputGiveTheSameAnswer) {
  const Tool& tool = GetParam();
  TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  // The name is neither tool's `input_name`, so a path has to work whatever the file is called.
  const std::string file = dir.Write("case-07.txt", tool.input);
  RunOptions in_dir;
  in_dir.working_directory = dir.path();
  // All six runs must give the same bytes. The bare name "case-07.txt" resolves because that run
  // starts in the temporary directory, and the input has CR LF ends, so `keep` and `dos` agree on
  // it.
  const std::vector<RunResult> runs = {Solve({}, tool.input), Solve({"-"}, tool.input),
                                       // Standard input is ignored once a path is given.
                                       Solve({file}, "0\n"), Solve({"case-07.txt"}, "", in_dir),
                                       // Options and the input in any order.
                                       Solve({"--line-ends", "keep", file}),
                                       Solve({"-", "--line-ends=dos"}, tool.input)};
  for (const RunResult& run : runs) {
    // Ends the test here, since the exit code and output of a run that could not be made mean
    // nothing.
    ASSERT_EQ(run.failure, "");
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.output, tool.answer);
    EXPECT_EQ(run.errors, "");
  }
}

TEST_P(ReferenceTool, PathIsTakenExactlyWithoutLookupIgnoringCase) {
  const Tool& tool = GetParam();
  TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  // For "match.in" the directory holds just "MATCH.IN". A tool that fell back to a lookup ignoring
  // case would find it and exit with 0 instead of 1.
  std::string upper = tool.input_name;
  for (char& c : upper)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  dir.Write(upper, tool.input);
  RunOptions in_dir;
  in_dir.working_directory = dir.path();
  const RunResult run = Solve({tool.input_name}, "", in_dir);
  ASSERT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.errors, std::string(tool.input_name) + ": No such file or directory\n");
}

// The message names the path as given and the cause.
TEST_P(ReferenceTool, OnlyARegularFileOpensByPath) {
  TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  const std::string fifo = (dir.path() / "fifo").string();
  // Nothing ever opens the writing end. A plain blocking open for reading would wait for a writer,
  // so a tool that did this would hang instead of exiting with 1.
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
    // For the empty path the expected line starts with the colon: ": No such file or directory".
    EXPECT_EQ(run.errors, path + ": " + cause + "\n");
  }
}

// Root reads every file, so as root (CI) the tool runs as nobody.
TEST_P(ReferenceTool, AnUnreadableFileIsNamedWithItsCause) {
  constexpr const char* kSetpriv = "/usr/bin/setpriv";
  const bool as_root = geteuid() == 0;
  if (as_root && access(kSetpriv, X_OK) != 0)
    GTEST_SKIP() << "root reads every file, and there is no setpriv to run as another user";
  TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  // mkdtemp makes the directory with mode 0700, which user 65534 cannot enter. Without this the
  // tool would report the same "Permission denied" because of the directory, and the test would
  // pass without ever trying the file's own mode.
  ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
  const std::string file = dir.Write(GetParam().input_name, GetParam().input);
  // Mode 0 refuses the owner too, so the run without root meets the same error.
  ASSERT_EQ(chmod(file.c_str(), 0), 0);
  RunOptions options;
  options.capture_stderr = true;
  // setpriv changes the ids and then executes the tool in its own place, so the exit code and
  // messages seen here are the tool's. The supplementary groups are dropped as well, since they
  // would otherwise stay root's.
  const RunResult run =
      as_root ? testing_support::RunProcess(
                    kSetpriv,
                    {"--reuid=65534", "--regid=65534", "--clear-groups", GetParam().binary, file},
                    options)
              : Solve({file});
  ASSERT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.errors, file + ": Permission denied\n");
}

// A read that fails is the source's fault, not a verdict on its bytes.
TEST_P(ReferenceTool, AFailedReadOfStandardInputIsNamed) {
  TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  RunOptions from_directory;
  // A directory can be opened for reading, but read() on it fails with EISDIR. The error thus
  // arises while reading, after standard input is already open.
  from_directory.stdin_file = dir.path().string();
  from_directory.capture_stderr = true;
  const RunResult run = testing_support::RunProcess(GetParam().binary, {}, from_directory);
  ASSERT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.errors, "standard input: Is a directory\n");
}

TEST_P(ReferenceTool, UsageErrorsExitWith2WithTheProblemAndTheUsageLine) {
  // The test creates neither a.in nor b.in, so code 2 instead of 1 shows that the command line is
  // judged before an input is opened. "--line-ends=" has an empty value, which is a wrong value
  // and not a missing one, and "--line-endsx" catches an option matched by its prefix alone.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"a.in", "b.in"}, "one input at most, got a second: b.in"},
      {{"-", "-"}, "one input at most, got a second: -"},
      {{"-x"}, "unknown option -x"},
      {{"--task"}, "unknown option --task"},
      {{"--line-ends"}, "--line-ends needs a value, dos or keep"},
      {{"--line-ends", "unix"}, "--line-ends wants dos or keep, got \"unix\""},
      {{"--line-ends="}, "--line-ends wants dos or keep, got \"\""},
      {{"--line-endsx"}, "unknown option --line-endsx"},
  };
  for (const auto& [args, problem] : cases) {
    SCOPED_TRACE(testing::PrintToString(args));
    const RunResult run = Solve(args, GetParam().input);
    ASSERT_EQ(run.failure, "");
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, std::string(GetParam().name) + ": " + problem + "\n" + UsageLine());
  }
}

TEST_P(ReferenceTool, HelpGoesToStandardOutput) {
  // In the second case --help stands between a file that the test does not create and an unknown
  // option, and still wins over both.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--help"}, {"a.in", "--help", "-x"}}) {
    SCOPED_TRACE(testing::PrintToString(args));
    const RunResult run = Solve(args, GetParam().input);
    ASSERT_EQ(run.failure, "");
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.errors, "");
    // rfind with position 0 can match at the very start alone, so this checks a prefix.
    EXPECT_EQ(run.output.rfind(UsageLine(), 0), 0u) << run.output;
    // The list of exit codes, from the tools' one table.
    EXPECT_NE(run.output.find("\nExit codes:\n  0  answer written\n  1  bad input: "),
              std::string::npos)
        << run.output;
    // The searched text stops after "no answer: ", as above after "bad input: ", so what follows
    // may differ between the tools.
    EXPECT_NE(run.output.find("\n  2  usage error: what is wrong and the usage line on standard "
                              "error\n  3  no answer: "),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("--line-ends keep"), std::string::npos);
  }
}

TEST_P(ReferenceTool, VersionIsTheProjects) {
  // Valid input is waiting on standard input, so an answer printed after the version would show up
  // in the output.
  const RunResult run = Solve({"--version"}, GetParam().input);
  ASSERT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.output,
            std::string(GetParam().name) + " " + std::string(platform::kVersion) + "\n");
}

// A full disk, or a reader that has gone, is no answer and no death by
// SIGPIPE.
TEST_P(ReferenceTool, ARefusedAnswerIsAnErrorNotASuccess) {
  // Writing to the full device fails with ENOSPC, writing to the broken pipe with EPIPE once
  // SIGPIPE is ignored or blocked. The answers are a few bytes long, so a tool that buffers its
  // output learns of either at the flush, not at the write.
  for (const auto mode :
       {testing_support::Stdout::kDevFull, testing_support::Stdout::kBrokenPipe}) {
    RunOptions refused;
    refused.stdout_mode = mode;
    const RunResult run = Solve({}, GetParam().input, refused);
    ASSERT_EQ(run.failure, "");
    // Death by SIGPIPE would show up here as a signal number other than 0.
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exit_code, 3);
    EXPECT_EQ(run.errors, GetParam().refused);
  }
}

// AB+D and A+BD both spell ABD, hence the length 3. In the second input no single row has a 1 in
// all three columns, but rows 1 and 2 together do, hence 2 and then "1 2". The expected answers
// keep each tool's own line ends, although both inputs use CR LF.
INSTANTIATE_TEST_SUITE_P(
    Both, ReferenceTool,
    testing::Values(Tool{"matchsolve", MATCHSOLVE_BINARY, "match.in", Dos("2\nAB\nD\n2\nA\nBD\n"),
                         "3\r\nAB+D\r\nA+BD\r\n", "ERROR: Cannot write the answer!\r\n"},
                    Tool{"coversolve", COVERSOLVE_BINARY, "lazy.in", Dos("2 3\n1 0 1\n0 1 1\n"),
                         "2\n1 2\n", "standard output: the answer cannot be written\n"}),
    testing_support::CaseName());

}  // namespace
