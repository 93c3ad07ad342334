// The judge's files as the checker meets them inside judgeadapt: read where
// they are, refused at once when they are no regular file, and nothing
// written but the protocol's message places.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <set>
#include <string>

#include "judgeadapt/delivery.h"
#include "tests/judgeadapt/harness.h"
#include "tests/support/case_name.h"
#include "tests/support/run_process.h"

namespace judgeadapt_test {
namespace {

using testing_support::PrintTo;

const std::string kCoverInput = "2 3\n1 0 1\n0 1 1\n";

// Every path below `dir`, the directory itself left out.
std::set<std::string> Tree(const fs::path& dir) {
  std::set<std::string> paths;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir))
    paths.insert(entry.path().string());
  return paths;
}

struct RefusedCase {
  const char* name;
  bool as_input;  // else as the contestant's output
  bool fifo;      // else a directory
};

const RefusedCase kRefused[] = {
    {"fifo_as_input", true, true},
    {"fifo_as_output", false, true},
    {"directory_as_input", true, false},
    {"directory_as_output", false, false},
};

class JudgeadaptRefuses : public JudgeadaptTest,
                          public ::testing::WithParamInterface<RefusedCase> {};

// A FIFO nobody writes to would hang the run for good.
TEST_P(JudgeadaptRefuses, WhatIsNoRegularFileAtOnceAndNamesIt) {
  const RefusedCase& c = GetParam();
  std::string odd = (root() / "odd").string();
  if (c.fifo)
    ASSERT_EQ(mkfifo(odd.c_str(), 0600), 0);
  else
    fs::create_directory(odd);
  std::string input = c.as_input ? odd : Write("input", kCoverInput);
  std::string output = c.as_input ? Write("output", "2\n1 2\n") : odd;
  AdapterResult result = Run({"ejudge", "coverchk", input, output});
  EXPECT_EQ(result.exit_code, 6);
  EXPECT_EQ(result.err, "judgeadapt: cannot open " + odd + ": not a regular file\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, JudgeadaptRefuses, ::testing::ValuesIn(kRefused),
                         testing_support::CaseName());

TEST_F(JudgeadaptTest, MissingFilesAreJudgeErrorsThatNameThem) {
  std::string missing = (root() / "no-such-file").string();
  std::string input = Write("input", kCoverInput);
  std::string output = Write("output", "2\n1 2\n");
  const std::string reason = "judgeadapt: cannot open " + missing + ": No such file or directory\n";

  AdapterResult no_input = Run({"testlib", "coverchk", missing, output, "answer", report_file()});
  EXPECT_EQ(no_input.exit_code, 3);
  EXPECT_EQ(no_input.err, reason);
  EXPECT_EQ(Read(report_file()), reason);

  AdapterResult no_output = Run({"cms", "matchchk", input, "answer", missing});
  EXPECT_EQ(no_output.exit_code, 1);
  EXPECT_EQ(no_output.out, "");
  EXPECT_EQ(no_output.err, reason);
}

// The first page of /proc/self/mem is never mapped: a regular file whose
// read fails, as a bad disk's would. The judge's file is at fault, not the
// contestant's answer, whatever the checker makes of the failure.
TEST_F(JudgeadaptTest, AFailedReadOfAJudgesFileIsAJudgeError) {
  AdapterResult result = Run({"kattis", "matchchk", "/proc/self/mem", "answer", feedback()}, "0\n");
  EXPECT_EQ(result.exit_code, 1);
  const std::string reason = "judgeadapt: cannot read /proc/self/mem: Input/output error\n";
  EXPECT_EQ(Read(feedback() + "/judgemessage.txt"), reason);
  EXPECT_EQ(Read(feedback() + "/judgeerror.txt"), reason);
}

TEST_F(JudgeadaptTest, WritesNothingButTheMessagePlaces) {
  for (const ProtocolCase& protocol : kProtocols) {
    const std::set<std::string> before = Tree(root());
    AdapterResult result = RunUnder(protocol, "coverchk", kCoverInput, "2\n1 2\n");
    EXPECT_EQ(result.exit_code, protocol.accepted) << protocol.name << ": " << result.err;
    std::set<std::string> written;
    for (const std::string& path : Tree(root())) {
      // RunUnder's own files for the judge aside.
      std::string name = fs::path(path).filename().string();
      if (!before.contains(path) && !name.starts_with("input.") && !name.starts_with("output.") &&
          !name.starts_with("correct.") && !name.starts_with("stdin.") && name != "info")
        written.insert(name);
    }
    std::set<std::string> places;
    if (protocol.message == Channel::kFeedbackDir)
      places = {"judgemessage.txt"};
    if (protocol.message == Channel::kReportFile)
      places = {"report"};
    EXPECT_EQ(written, places) << protocol.name;
  }
}

TEST_F(JudgeadaptTest, UnwritableFeedbackIsAJudgeError) {
  std::string input = Write("input", kCoverInput);
  std::string missing_dir = (root() / "no-such-dir").string();
  AdapterResult result = Run({"kattis", "coverchk", input, "answer", missing_dir}, "2\n1 2\n");
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err, "Correct!\njudgeadapt: cannot create " + missing_dir +
                            "/judgemessage.txt: No such file or directory\n");
}

// A write-back that fails only at the close, as on a full disk: the judge
// could read a cut message, so the verdict must not stand.
TEST_F(JudgeadaptTest, AMessageFileWhoseCloseFailsIsNotWritten) {
  const std::string path = (root() / "judgemessage.txt").string();
  const judgeadapt::Status failed =
      judgeadapt::WriteFile(path, "Correct!\n", [](std::FILE* stream) {
        std::fclose(stream);
        errno = ENOSPC;
        return EOF;
      });
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.error().message, "cannot write " + path + ": No space left on device");
  EXPECT_TRUE(judgeadapt::WriteFile(path, "Correct!\n").ok());
  EXPECT_EQ(Read(path), "Correct!\n");
}

struct BrokenOutputCase {
  const char* name;
  testing_support::Stdout mode;
  int exit_code;
  std::string err;
};

const BrokenOutputCase kBrokenOutputs[] = {
    // Descriptor 1 gets /dev/null before any file is opened, so no file
    // takes the score meant for standard output.
    {"closed", testing_support::Stdout::kClosed, 0, "translate:success\nADMIN_MESSAGE: Correct!\n"},
    {"full", testing_support::Stdout::kDevFull, 1,
     "Correct!\njudgeadapt: cannot write standard output: No space left on device\n"},
    // Not killed by SIGPIPE: the judge error is told on standard error.
    {"reader_gone", testing_support::Stdout::kBrokenPipe, 1,
     "Correct!\njudgeadapt: cannot write standard output: Broken pipe\n"},
};

class JudgeadaptCmsScore : public JudgeadaptTest,
                           public ::testing::WithParamInterface<BrokenOutputCase> {};

TEST_P(JudgeadaptCmsScore, GoesNowhereElseWhenStandardOutputFails) {
  const BrokenOutputCase& c = GetParam();
  std::string input = Write("input", kCoverInput);
  std::string output = Write("output", "2\n1 2\n");
  const std::set<std::string> before = Tree(root());
  testing_support::RunOptions options;
  options.stdout_mode = c.mode;
  options.capture_stderr = true;
  const testing_support::RunResult run = testing_support::RunProcess(
      JUDGEADAPT_BINARY, {"cms", "coverchk", input, "x", output}, options);
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.exit_code, c.exit_code);
  EXPECT_EQ(run.errors, c.err);
  EXPECT_EQ(Read(input), kCoverInput);
  EXPECT_EQ(Tree(root()), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, JudgeadaptCmsScore, ::testing::ValuesIn(kBrokenOutputs),
                         testing_support::CaseName());

}  // namespace
}  // namespace judgeadapt_test
