// Command lines judgeadapt refuses, and faults before a verdict.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/version.h"
#include "tests/judgeadapt/harness.h"
#include "tests/support/case_name.h"

namespace judgeadapt_test {
namespace {

using testing_support::PrintTo;

// `C` stands for coverchk, `M` for a checker whose name tells no task,
// `I`, `O`, `N`, `T`, `W` for existing files, `F` for the feedback
// directory.
struct UsageCase {
  const char* name;
  std::vector<std::string> args;
  // The judge error code of the protocol named, even when the fault is an option before it:
  // "--verbose ejudge" gives 6. With no known protocol on the line it is 3.
  int exit_code;
  // A part of standard error that shows the refusal was for this fault and not for another.
  const char* says;
};

// The "got N" counts are of the words after the checker: "testlib C I O" gives 2. Most cases have
// a single fault, so a case added here should be a valid command line but for the thing it tests.
const UsageCase kUsageCases[] = {
    {"kattis_without_feedback_dir", {"kattis", "C", "I", "A"}, 1, "feedback_dir"},
    // An empty directory name would put judgemessage.txt at the root.
    {"kattis_with_empty_feedback_dir", {"kattis", "C", "I", "A", ""}, 1, "empty"},
    {"testlib_without_answer", {"testlib", "C", "I", "O"}, 3, "got 2"},
    {"testlib_with_too_many", {"testlib", "C", "I", "O", "A", "R", "X"}, 3, "got 5"},
    {"testlib_testset_without_value", {"testlib", "C", "I", "O", "A", "--testset"}, 3, "--testset"},
    // The count is of the words given, testlib's own among them.
    {"testlib_count_with_its_options",
     {"testlib", "C", "--testset", "1", "--group", "g", "I", "O", "A", "R", "-appes", "X"},
     3,
     "got 10"},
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
    {"empty_checker", {"--task", "cover", "ejudge", "", "I", "O", "A"}, 6, "CHECKER is missing"},
    {"no_protocol", {}, 3, "PROTOCOL"},
    {"unknown_protocol", {"domjudge", "C", "I", "A", "F"}, 3, "PROTOCOL"},
    {"unknown_option", {"--verbose", "ejudge", "C", "I", "O", "A"}, 6, "--verbose"},
    // The checker runs inside judgeadapt: there is no process to time.
    {"timeout_is_gone", {"--timeout", "5", "kattis", "C", "I", "A", "F"}, 1, "--timeout"},
    {"unknown_task", {"--task", "lazy", "ejudge", "C", "I", "O", "A"}, 6, "--task"},
    {"option_as_last_word", {"--line-ends"}, 3, "option --line-ends needs a value"},
    {"option_value_as_last_word", {"--task", "cover"}, 3, "PROTOCOL is missing"},
    {"unknown_line_ends",
     {"--line-ends", "unix", "testlib", "C", "I", "O", "A"},
     3,
     "--line-ends wants dos or keep, got \"unix\""},
    {"name_tells_no_task", {"testlib", "M", "I", "O", "A"}, 3, "--task"},
    {"option_after_protocol",
     {"testlib", "--task", "cover", "C", "I", "O", "A"},
     3,
     "--task stands after PROTOCOL testlib: options go before PROTOCOL"},
    {"option_after_checker",
     {"cms", "C", "--line-ends=keep", "I", "A", "O"},
     1,
     "--line-ends stands after PROTOCOL cms: options go before PROTOCOL"},
    // Among kattis's flags it would be ignored, and no team line written.
    {"team_message_after_the_files",
     {"kattis", "C", "I", "A", "F", "--team-message"},
     1,
     "--team-message stands after PROTOCOL kattis: options go before PROTOCOL"},
    // testlib's own checkers would write a report file named "-appes".
    {"testlib_appes_without_report_file", {"testlib", "C", "I", "O", "A", "-appes"}, 3, "-appes"},
    {"cms_with_a_word_that_is_no_task_type", {"cms", "C", "I", "A", "O", "bogus"}, 1, "\"bogus\""},
};

// One refused command line per test, with files and a feedback directory of its own.
class JudgeadaptUsage : public JudgeadaptTest, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(JudgeadaptUsage, PrintsTheUsageLineAndRunsNothing) {
  const UsageCase& c = GetParam();
  std::vector<std::string> args;
  // Swaps the letters for real paths and names. The comparison is with the whole word, so an
  // option or a protocol name passes through unchanged.
  for (const std::string& arg : c.args) {
    if (arg == "C")
      args.push_back("coverchk");
    else if (arg == "M")
      args.push_back("checker");
    else if (arg == "I" || arg == "O" || arg == "N" || arg == "T" || arg == "W")
      args.push_back(Write(arg, "1 1\n1\n"));
    else if (arg == "F")
      args.push_back(feedback());
    else
      args.push_back(arg);
  }
  // Standard input gets an answer in every case, so that a protocol reading it there can't fail
  // for want of one.
  AdapterResult result = Run(args, "1\n1\n");
  EXPECT_EQ(result.exit_code, c.exit_code);
  // The usage line comes first and the fault after it, whatever the protocol.
  EXPECT_TRUE(result.err.starts_with("usage: judgeadapt ")) << result.err;
  EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
  // The usage line and one line saying what is wrong, nothing else.
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 2) << result.err;
  EXPECT_EQ(result.out, "");
  // No message file may be left, even where the feedback directory was named correctly and only
  // another word was at fault.
  EXPECT_TRUE(fs::is_empty(feedback()));
}

INSTANTIATE_TEST_SUITE_P(Cases, JudgeadaptUsage, ::testing::ValuesIn(kUsageCases),
                         testing_support::CaseName());

// testlib's report file is written: named as a file that the judge gives
// to be read, by that path or another, it is refused as the judge's
// fault, and the file keeps its bytes. judgeadapt and the one-file
// checkers alike.
struct ReportClash {
  // Used as the test's name.
  const char* name;
  // Also the index into `files` and `contents` in the test, so their order must stay input,
  // output, answer.
  int file;          // the judge's file it names: 0 input, 1 output, 2 answer
  const char* form;  // how: "same" path, "dotted", a "link", a "missing" file
  // The "R" in quotes is replaced by the report path, which is known only when the test runs.
  const char* says;
};

// The cases with the same path check the whole message. The others check just its end, which shows
// that the right file was recognised behind another name.
const ReportClash kReportClashes[] = {
    {"input", 0, "same", "the report file \"R\" is the input file, which is never written"},
    {"output", 1, "same", "the report file \"R\" is the output file, which is never written"},
    {"answer", 2, "same", "the report file \"R\" is the answer file, which is never written"},
    {"input_by_another_path", 0, "dotted", "is the input file"},
    {"output_through_a_link", 1, "link", "is the output file"},
    {"missing_input", 0, "missing", "is the input file"},
};

class ReportFile : public JudgeadaptTest, public ::testing::WithParamInterface<ReportClash> {};

// Runs the clash with each program in turn and then checks that the three files are as they were
// before.
TEST_P(ReportFile, NeverOverwritesAJudgesFile) {
  const ReportClash& c = GetParam();
  // The first word is the program to run and the rest go before the files; judgeadapt needs its
  // protocol and checker there.
  std::vector<std::vector<std::string>> programs = {{JUDGEADAPT_BINARY, "testlib", "coverchk"}};
#ifdef ONE_FILE_DIR
  // ONE_FILE_DIR must be a string literal, as it is joined to the name at compile time. The name
  // already fixes protocol and checker, so no words follow.
  programs.push_back({ONE_FILE_DIR "/coverchk_testlib"});
#endif
  // A valid task with an accepted answer. Nothing but the clash can make the run fail, and without
  // the refusal a report would be written.
  const std::vector<std::string> contents = {"2 3\n1 0 1\n0 1 1\n", "2\n1 2\n", "2\n1 2\n"};
  for (const std::vector<std::string>& program : programs) {
    std::vector<std::string> files;
    // Written anew for each program, since the "missing" form removes one of them.
    for (std::size_t k = 0; k < contents.size(); ++k)
      files.push_back(Write("file" + std::to_string(k), contents[k]));
    std::string report = files[c.file];
    if (std::string(c.form) == "dotted") {
      // Turns "/x/file0" into "/x/./file0": the same file, but a comparison of the two strings
      // would miss it.
      report = (fs::path(report).parent_path() / "." / fs::path(report).filename()).string();
    } else if (std::string(c.form) == "link") {
      report = (root() / "link").string();
      // The link has a name of its own, so it must be followed to see that it leads to the judge's
      // file.
      fs::create_symlink(files[c.file], report);
    } else if (std::string(c.form) == "missing") {
      // With the file gone there is nothing on disk to compare, yet writing the report would
      // create it under the input's name.
      fs::remove(files[c.file]);
    }
    std::vector<std::string> args(program.begin() + 1, program.end());
    args.insert(args.end(), files.begin(), files.end());
    args.push_back(report);
    AdapterResult result = Run(args, std::nullopt, program[0]);
    std::string says = c.says;
    // Three characters are replaced, the letter and its two quotes, and the quotes are put back
    // around the path. Texts without it stay as they are.
    if (std::size_t at = says.find("\"R\""); at != std::string::npos)
      says.replace(at, 3, "\"" + report + "\"");
    EXPECT_EQ(result.exit_code, 3) << program[0];
    EXPECT_NE(result.err.find(says), std::string::npos) << program[0] << "\n" << result.err;
    EXPECT_EQ(result.out, "");
    // The removed file must still be absent afterwards; the others must have kept their bytes.
    for (std::size_t k = 0; k < contents.size(); ++k) {
      if (std::string(c.form) != "missing" || k != static_cast<std::size_t>(c.file))
        EXPECT_EQ(Read(files[k]), contents[k]) << program[0] << " file " << k;
      else
        EXPECT_FALSE(fs::exists(files[k])) << program[0];
    }
    // The next program creates the link again, which would throw if it were still there. Where
    // none was made, remove just returns false.
    fs::remove(root() / "link");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportFile, ::testing::ValuesIn(kReportClashes),
                         testing_support::CaseName());

// The two words after the feedback directory must change neither the verdict nor the message. The
// file "answer" is not created, as this protocol doesn't read it.
TEST_F(JudgeadaptTest, KattisIgnoresTheValidatorFlagsAfterFeedbackDir) {
  std::string input = Write("input", "2 3\n1 0 1\n0 1 1\n");
  AdapterResult result = Run({"kattis", "coverchk", input, "answer", feedback(), "case_sensitive",
                              "space_change_sensitive"},
                             "2\n1 2\n");
  EXPECT_EQ(result.exit_code, 42) << result.err;
  EXPECT_EQ(Read(root() / "feedback" / "judgemessage.txt"), "Correct!\n");
}

// Looks for key words rather than the full text, so the help can be reworded as long as each topic
// stays. The second list holds words that must not appear; --timeout, for one, is refused as an
// option.
TEST_F(JudgeadaptTest, HelpExplainsProtocolsMappingAndLineEnds) {
  AdapterResult result = Run({"--help"});
  EXPECT_EQ(result.exit_code, 0);
  for (const char* topic :
       {"kattis", "testlib", "ejudge", "cms", "judgemessage.txt", "judgeerror.txt", "-appes",
        "translate:success", "ADMIN_MESSAGE",
        "matchchk exit 0, last line \"RESULT: Solution "
        "ACCPETED!\": accepted",
        "coverchk exit 102: wrong answer", "64 KiB", "--task", "--line-ends", "--version",
        "Why dos is the default", "only standard input may be a pipe"})
    EXPECT_NE(result.out.find(topic), std::string::npos) << topic;
  for (const char* gone : {"--timeout", "TMPDIR", "directory (mode"})
    EXPECT_EQ(result.out.find(gone), std::string::npos) << gone;
}

// Compares the whole output, so nothing may be printed besides the name, the version and a line
// end.
TEST_F(JudgeadaptTest, VersionIsTheProjects) {
  AdapterResult result = Run({"--version"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.out, "judgeadapt " + std::string(platform::kVersion) + "\n");
}

}  // namespace
}  // namespace judgeadapt_test
