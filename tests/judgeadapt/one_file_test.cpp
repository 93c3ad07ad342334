// Each one-file checker against judgeadapt with its protocol and checker:
// the same exit code, standard output, standard error and message files,
// byte for byte, on a table of answers good, wrong and broken. The
// programs are those built here, or those in $CHECKERS_ONE_FILE_DIR (built
// by another compiler, named TASKchk_PROTOCOL with $CHECKERS_ONE_FILE_SUFFIX)
// run through $CHECKERS_ONE_FILE_RUNNER (wine, for Windows builds).
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <tuple>

#include "platform/version.h"
#include "tests/judgeadapt/harness.h"
#include "tests/support/case_name.h"

namespace judgeadapt_test {
namespace {

using testing_support::PrintTo;

struct AnswerCase {
  const char* name;
  const char* task;
  std::string input;
  std::string output;
};

const std::string kCover = "2 3\n1 0 1\n0 1 1\n";
const std::string kMatch = "2\nA\nAB\n2\nAA\nB\n";

const AnswerCase kAnswers[] = {
    {"cover_accepted", "cover", kCover, "2\n1 2\n"},
    {"cover_accepted_crlf", "cover", Dos(kCover), Dos("2\n1 2\n")},
    {"cover_wrong", "cover", kCover, "1\n1\n"},
    {"cover_no_course", "cover", kCover, "1\n3\n"},
    {"cover_bad_input", "cover", "2 3\n1 0\n", "1\n1\n"},
    {"cover_empty_answer", "cover", kCover, ""},
    {"cover_ctrl_z", "cover", kCover, "2\n1\x1a 2\n"},
    {"match_accepted", "match", kMatch, "2\nA+A\nAA\n"},
    {"match_accepted_crlf", "match", Dos(kMatch), Dos("2\nA+A\nAA\n")},
    {"match_zero_wrong", "match", kMatch, "0\n"},
    {"match_longer", "match", kMatch, "3\nA+AB\nAA+B\n"},
    {"match_spelled_apart", "match", kMatch, "2\nA+A\nB+B\n"},
    {"match_bad_input", "match", "101\n", "0\n"},
    {"match_empty_input", "match", "", "0\n"},
    {"match_empty_answer", "match", kMatch, ""},
    {"match_trailing_junk", "match", kMatch, "2\nA+A\nAA\nx\n"},
    {"match_binary_answer", "match", kMatch, std::string("\0\xff\r\r\n\x1a", 6)},
    {"match_no_common_string", "match", "1\nA\n1\nB\n", "0\n"},
};

std::string FromEnvironment(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : fallback;
}

class OneFileChecker : public JudgeadaptTest,
                       public ::testing::WithParamInterface<std::tuple<ProtocolCase, AnswerCase>> {
 protected:
  // Runs the one-file checker as the protocol's judge calls it, `flags`
  // after the files.
  AdapterResult RunOneFile(const ProtocolCase& protocol, const AnswerCase& c,
                           const std::vector<std::string>& flags = {}) {
    std::string program = FromEnvironment("CHECKERS_ONE_FILE_DIR", ONE_FILE_DIR) + "/" + c.task +
                          "chk_" + protocol.name + FromEnvironment("CHECKERS_ONE_FILE_SUFFIX", "");
    std::string runner = FromEnvironment("CHECKERS_ONE_FILE_RUNNER", "");
    std::optional<std::string> stdin_bytes;
    std::vector<std::string> args = JudgeArguments(protocol, c.input, c.output, stdin_bytes);
    args.insert(args.end(), flags.begin(), flags.end());
    if (!runner.empty())
      args.insert(args.begin(), program);
    AdapterResult result = Run(args, stdin_bytes, runner.empty() ? program : runner);
    ReadMessage(protocol, result);
    return result;
  }
};

TEST_P(OneFileChecker, DoesWhatJudgeadaptDoes) {
  const auto& [protocol, c] = GetParam();
  AdapterResult adapter = RunUnder(protocol, std::string(c.task) + "chk", c.input, c.output);
  AdapterResult one_file = RunOneFile(protocol, c);
  // The same lines, but that the one-file checker tells a judge error's
  // reason by its own program name, ".exe" and all on Windows.
  const std::string name = std::string(c.task) + "chk_" + protocol.name +
                           FromEnvironment("CHECKERS_ONE_FILE_SUFFIX", "");
  auto as_one_file = [&name](const std::string& text) {
    return std::regex_replace(Untagged(text), std::regex("(^|\n)judgeadapt: "), "$1" + name + ": ");
  };
  EXPECT_EQ(one_file.exit_code, adapter.exit_code);
  EXPECT_EQ(one_file.out, adapter.out);
  EXPECT_EQ(Untagged(one_file.err), as_one_file(adapter.err));
  EXPECT_EQ(Untagged(one_file.message), as_one_file(adapter.message));
  EXPECT_EQ(Untagged(one_file.judge_error_file), as_one_file(adapter.judge_error_file));
  EXPECT_EQ(Untagged(one_file.team_file), as_one_file(adapter.team_file));
}

INSTANTIATE_TEST_SUITE_P(ProtocolsAndAnswers, OneFileChecker,
                         ::testing::Combine(::testing::ValuesIn(kProtocols),
                                            ::testing::ValuesIn(kAnswers)),
                         testing_support::CaseName());

// The programs built here, by themselves: what no judge's run shows.
std::string OneFileProgram(const char* name) {
  return std::string(ONE_FILE_DIR) + "/" + name;
}

TEST_F(JudgeadaptTest, OneFileVersionIsAWordAlone) {
  const std::string program = OneFileProgram("coverchk_kattis");
  AdapterResult alone = Run({"--version"}, std::nullopt, program);
  EXPECT_EQ(alone.exit_code, 0);
  EXPECT_EQ(alone.out, "coverchk_kattis: coverchk under the kattis protocol, " +
                           std::string(platform::kVersion) + "\n");
  AdapterResult with_more = Run({"--version", "x"}, std::nullopt, program);
  EXPECT_EQ(with_more.exit_code, 1);
  EXPECT_EQ(with_more.out, "");
  EXPECT_TRUE(with_more.err.starts_with("usage: coverchk_kattis ")) << with_more.err;
}

// A judge on Windows calls the program by a path with backslashes; on this
// system they are a file name's bytes.
TEST_F(JudgeadaptTest, OneFileProgramNamesItselfWithoutItsWindowsDirectory) {
  const fs::path called = root() / "C:\\j\\check.exe";
  fs::create_symlink(OneFileProgram("matchchk_testlib"), called);
  AdapterResult result = Run({}, std::nullopt, called.string());
  EXPECT_EQ(result.exit_code, 3);
  EXPECT_TRUE(result.err.starts_with("usage: check.exe [--testset T]")) << result.err;
  EXPECT_NE(result.err.find("\ncheck.exe: expected "), std::string::npos) << result.err;
}

// A one-file checker's usage line and error name it and its own arguments,
// not judgeadapt's.
TEST_F(JudgeadaptTest, OneFileCheckersNameThemselvesInTheirUsage) {
  for (const ProtocolCase& protocol : kProtocols) {
    const std::string name =
        std::string("matchchk_") + protocol.name + FromEnvironment("CHECKERS_ONE_FILE_SUFFIX", "");
    const std::string program = FromEnvironment("CHECKERS_ONE_FILE_DIR", ONE_FILE_DIR) + "/" + name;
    if (!FromEnvironment("CHECKERS_ONE_FILE_RUNNER", "").empty())
      GTEST_SKIP() << "the runner's program name is not the checker's";
    AdapterResult result = Run({}, std::nullopt, program);
    EXPECT_EQ(result.exit_code, protocol.judge_error) << name;
    EXPECT_TRUE(result.err.starts_with("usage: " + name + " ")) << result.err;
    EXPECT_NE(result.err.find("\n" + name + ": expected "), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("CHECKER"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("judgeadapt"), std::string::npos) << result.err;
  }
}

// The output validator flag that a package sets asks the one-file kattis
// validator for what judgeadapt --team-message gives.
class OneFileKattisValidator : public OneFileChecker {};

TEST_P(OneFileKattisValidator, GivesTheTeamLineForItsValidatorFlag) {
  const auto& [protocol, c] = GetParam();
  AdapterResult adapter =
      RunUnder(protocol, std::string(c.task) + "chk", c.input, c.output, {"--team-message"});
  AdapterResult one_file = RunOneFile(protocol, c, {"team_message"});
  EXPECT_EQ(one_file.exit_code, adapter.exit_code);
  EXPECT_EQ(one_file.team_file, adapter.team_file);
  auto first_line = [](const std::string& text) {
    const std::string untagged = Untagged(text);
    return untagged.substr(0, untagged.find('\n'));
  };
  EXPECT_EQ(first_line(one_file.message), first_line(adapter.message));
}

INSTANTIATE_TEST_SUITE_P(Answers, OneFileKattisValidator,
                         ::testing::Combine(::testing::Values(Protocol("kattis")),
                                            ::testing::ValuesIn(kAnswers)),
                         testing_support::CaseName());

}  // namespace
}  // namespace judgeadapt_test
