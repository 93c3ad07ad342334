// Command lines judgeadapt refuses, and faults before a verdict.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/judgeadapt/harness.h"

namespace judgeadapt_test {
namespace {

// `C` stands for a fake coverchk, `M` for a fake checker whose name tells
// no task, `I`, `O`, `N`, `T`, `W` for existing files, `F` for the
// feedback directory.
struct UsageCase {
  const char* name;
  std::vector<std::string> args;
  int exit_code;
  const char* says;
};

const UsageCase kUsageCases[] = {
    {"kattis_without_feedback_dir", {"kattis", "C", "I", "A"}, 1, "feedback_dir"},
    // An empty directory name would put judgemessage.txt at the root.
    {"kattis_with_empty_feedback_dir", {"kattis", "C", "I", "A", ""}, 1, "empty"},
    {"testlib_without_answer", {"testlib", "C", "I", "O"}, 3, "got 2"},
    {"testlib_with_too_many", {"testlib", "C", "I", "O", "A", "R", "X"}, 3, "got 5"},
    {"testlib_testset_without_value", {"testlib", "C", "I", "O", "A", "--testset"}, 3, "--testset"},
    {"testlib_with_empty_testset",
     {"testlib", "C", "--testset", "", "I", "O", "A"},
     3,
     "--testset"},
    {"ejudge_with_input_only", {"ejudge", "C", "I"}, 6, "got 1"},
    {"ejudge_with_too_many", {"ejudge", "C", "I", "O", "A", "N", "T", "W", "X"}, 6, "got 7"},
    {"cms_without_contestant_output", {"cms", "C", "I", "O"}, 1, "got 2"},
    {"cms_with_two_words_after_the_files", {"cms", "C", "I", "A", "O", "batch", "x"}, 1, "got 5"},
    {"empty_file_argument", {"testlib", "C", "", "O", "A"}, 3, "empty"},
    {"no_checker", {"ejudge"}, 6, "CHECKER"},
    {"no_protocol", {}, 3, "PROTOCOL"},
    {"unknown_protocol", {"domjudge", "C", "I", "A", "F"}, 3, "PROTOCOL"},
    {"unknown_option", {"--verbose", "ejudge", "C", "I", "O", "A"}, 6, "--verbose"},
    {"zero_timeout", {"--timeout", "0", "kattis", "C", "I", "A", "F"}, 1, "--timeout"},
    {"timeout_past_its_upper_bound",
     {"--timeout", "86401", "cms", "C", "I", "A", "O"},
     1,
     "from 1 to 86400"},
    {"timeout_with_unit", {"--timeout=10s", "ejudge", "C", "I", "O", "A"}, 6, "--timeout"},
    {"timeout_without_value", {"--timeout"}, 3, "--timeout"},
    {"unknown_task", {"--task", "lazy", "ejudge", "C", "I", "O", "A"}, 6, "--task"},
    {"unknown_line_ends", {"--line-ends", "unix", "testlib", "C", "I", "O", "A"}, 3, "--line-ends"},
    {"name_tells_no_task", {"testlib", "M", "I", "O", "A"}, 3, "--task"},
    {"option_after_protocol", {"testlib", "--timeout", "5", "C", "I", "O", "A"}, 3, "--task"},
};

void PrintTo(const UsageCase& c, std::ostream* out) {
  *out << c.name;
}

class JudgeadaptUsage : public JudgeadaptTest, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(JudgeadaptUsage, PrintsTheUsageLineAndRunsNothing) {
  const UsageCase& c = GetParam();
  std::string cover = FakeChecker("coverchk", "touch @/ran; exit 1");
  std::string other = FakeChecker("checker", "touch @/ran; exit 1");
  std::vector<std::string> args;
  for (const std::string& arg : c.args) {
    if (arg == "C")
      args.push_back(cover);
    else if (arg == "M")
      args.push_back(other);
    else if (arg == "I" || arg == "O" || arg == "N" || arg == "T" || arg == "W")
      args.push_back(Write(arg, "1\n"));
    else if (arg == "F")
      args.push_back(feedback());
    else
      args.push_back(arg);
  }
  AdapterResult result = Run(args);
  EXPECT_EQ(result.exit_code, c.exit_code);
  EXPECT_TRUE(result.err.starts_with("usage: judgeadapt ")) << result.err;
  EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
  EXPECT_EQ(result.out, "");
  EXPECT_FALSE(fs::exists(root() / "ran"));
  EXPECT_TRUE(fs::is_empty(feedback()));
}

INSTANTIATE_TEST_SUITE_P(Cases, JudgeadaptUsage, ::testing::ValuesIn(kUsageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JudgeadaptTest, MissingInputIsAJudgeErrorAndRunsNothing) {
  std::string checker = FakeChecker("coverchk", "touch @/ran; exit 1");
  std::string output = Write("output", "1\n");
  std::string input = (root() / "no-such-input").string();
  std::string report = (root() / "report").string();
  AdapterResult result = Run({"testlib", checker, input, output, "answer", report});
  EXPECT_EQ(result.exit_code, 3);
  EXPECT_NE(result.err.find("judgeadapt: cannot open " + input), std::string::npos) << result.err;
  EXPECT_EQ(Read(root() / "report"), result.err);
  EXPECT_FALSE(fs::exists(root() / "ran"));
}

TEST_F(JudgeadaptTest, MissingContestantOutputIsAJudgeError) {
  std::string checker = FakeChecker("matchchk", "touch @/ran; exit 0");
  std::string input = Write("input", "1\n");
  std::string output = (root() / "no-such-output").string();
  AdapterResult result = Run({"cms", checker, input, "answer", output});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find("cannot open " + output), std::string::npos) << result.err;
  EXPECT_FALSE(fs::exists(root() / "ran"));
}

TEST_F(JudgeadaptTest, CheckerThatCannotRunIsAJudgeError) {
  std::string input = Write("input", "1\n");
  std::string output = Write("output", "1\n");
  std::string not_executable = Write("coverchk", "#!/bin/sh\nexit 1\n");
  for (const std::string& checker : {(root() / "bin" / "coverchk").string(), not_executable}) {
    AdapterResult result = Run({"ejudge", checker, input, output, "answer"});
    EXPECT_EQ(result.exit_code, 6) << checker;
    EXPECT_NE(result.err.find("judgeadapt: cannot run "), std::string::npos) << result.err;
  }
}

// A chroot without /dev/null: the reason named is /dev/null, not the
// checker, which is there.
TEST_F(JudgeadaptTest, MissingDevNullIsAJudgeErrorThatNamesIt) {
  std::string checker = FakeChecker("matchchk", "touch @/ran; exit 0");
  std::string input = Write("input", "1\n");
  std::string output = Write("output", "1\n");
  if (!HideDev())
    GTEST_SKIP() << "no user and mount namespaces here";
  AdapterResult result = Run({"ejudge", checker, input, output, "answer"});
  EXPECT_EQ(result.exit_code, 6);
  EXPECT_NE(result.err.find("judgeadapt: cannot open /dev/null for the checker: No such file"),
            std::string::npos)
      << result.err;
  EXPECT_EQ(result.err.find("cannot run"), std::string::npos) << result.err;
  EXPECT_FALSE(fs::exists(root() / "ran"));
}

TEST_F(JudgeadaptTest, UnwritableFeedbackIsAJudgeError) {
  std::string checker = FakeChecker("coverchk", "echo 'Correct!'; exit 1");
  std::string input = Write("input", "1\n");
  AdapterResult result =
      Run({"kattis", checker, input, "answer", (root() / "no-such-dir").string()}, "1\n");
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.err.find("judgemessage.txt"), std::string::npos) << result.err;
}

TEST_F(JudgeadaptTest, KattisIgnoresTheValidatorFlagsAfterFeedbackDir) {
  std::string checker = FakeChecker("coverchk", "echo \"$#\"; exit 1");
  std::string input = Write("input", "1\n");
  AdapterResult result = Run({"kattis", checker, input, "answer", feedback(), "case_sensitive"});
  EXPECT_EQ(result.exit_code, 42) << result.err;
  EXPECT_EQ(Read(root() / "feedback" / "judgemessage.txt"), "0\n");
}

TEST_F(JudgeadaptTest, HelpExplainsProtocolsMappingAndLineEnds) {
  AdapterResult result = Run({"--help"});
  EXPECT_EQ(result.exit_code, 0);
  for (const char* topic :
       {"kattis", "testlib", "ejudge", "cms", "judgemessage.txt", "judgeerror.txt", "-appes",
        "translate:success", "ADMIN_MESSAGE", "RESULT: Solution ACCPETED!", "--timeout",
        "(default 5)", "in the current directory", "--task", "--line-ends",
        "Why dos is the default"})
    EXPECT_NE(result.out.find(topic), std::string::npos) << topic;
}

}  // namespace
}  // namespace judgeadapt_test
