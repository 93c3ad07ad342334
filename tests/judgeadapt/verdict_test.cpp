// How each ending of a checker reads as a verdict, row by row; and the
// reason of a judge error reaching the judge once, where it looks for it.
#include <gtest/gtest.h>

#include <string>

#include "judgeadapt/tasks/cover.h"
#include "judgeadapt/tasks/match.h"
#include "tests/judgeadapt/harness.h"
#include "tests/support/case_name.h"

namespace judgeadapt_test {
namespace {

using testing_support::PrintTo;

using Kind = judgeadapt::Verdict::Kind;

// One ending of a checker and the verdict it must read as. The reason is compared in full, so rows
// with an accepting or wrong-answer verdict also prove that it stays empty.
struct EndingCase {
  const char* name;
  // A reference, so the rules must outlive the rows and the copies of them that gtest keeps.
  const judgeadapt::TaskRules& task;
  int code;
  std::string last_line;
  Kind kind;
  std::string reason;
};

// Longer than the 80 bytes that a reason quotes, so match_quotes_80_bytes sees 20 of the 100 cut
// off. It must stand above kEndings, whose initializer calls substr on it.
const std::string kLongLine(100, 'x');

// The same code can mean different things by task: 1 accepts under kCoverTask but is none of the
// verdicts under kMatchTask, and 0 is the reverse. For the match task the last line matters too.
// Code 0 accepts with the checker's exact spelling and is a judge error with the two other lines
// tried. Code 101 picks its reason from that line: solver incorrect, solver failed or out of
// memory, and for the other lines tried here, a malformed input.
const EndingCase kEndings[] = {
    {"cover_correct", judgeadapt::kCoverTask, 1, "Correct!", Kind::kAccepted, ""},
    {"cover_wrong", judgeadapt::kCoverTask, 102, "Course not exists!", Kind::kWrongAnswer, ""},
    {"cover_bad_input", judgeadapt::kCoverTask, 101, "Incorrect input file!", Kind::kJudgeError,
     "coverchk found /judge/badm.in missing or malformed (exit code 101)"},
    {"cover_no_answer_file", judgeadapt::kCoverTask, 103, "Cant open output file!",
     Kind::kJudgeError, "coverchk could not open the contestant's output file (exit code 103)"},
    {"cover_other_code", judgeadapt::kCoverTask, 0, "", Kind::kJudgeError,
     "coverchk ended with exit code 0, which is none of its verdicts"},
    {"match_accepted", judgeadapt::kMatchTask, 0, "RESULT: Solution ACCPETED!", Kind::kAccepted,
     ""},
    {"match_0_after_a_bad_input", judgeadapt::kMatchTask, 0,
     "ERROR: The size of collection is wrong!", Kind::kJudgeError,
     "matchchk ended with exit code 0 but without accepting (last line \"ERROR: The size of "
     "collection is wrong!\"): a fault in the input file or in its own solver"},
    {"match_0_with_the_right_spelling", judgeadapt::kMatchTask, 0, "RESULT: Solution ACCEPTED!",
     Kind::kJudgeError,
     "matchchk ended with exit code 0 but without accepting (last line \"RESULT: Solution "
     "ACCEPTED!\"): a fault in the input file or in its own solver"},
    {"match_not_accepted", judgeadapt::kMatchTask, 102, "RESULT: Solution NOT accepted!",
     Kind::kWrongAnswer, ""},
    {"match_solver_incorrect", judgeadapt::kMatchTask, 101, "ERROR: Solver is incorrect!",
     Kind::kJudgeError,
     "matchchk found its own solver incorrect (\"ERROR: Solver is incorrect!\", exit code 101)"},
    {"match_solver_failed", judgeadapt::kMatchTask, 101, "ERROR: Internal error in solver!",
     Kind::kJudgeError,
     "matchchk's own solver failed (\"ERROR: Internal error in solver!\", exit code 101)"},
    {"match_short_of_memory", judgeadapt::kMatchTask, 101, "ERROR: Out of memory!",
     Kind::kJudgeError,
     "matchchk ran short of memory reading /judge/badm.in or solving (\"ERROR: Out of memory!\", "
     "exit code 101)"},
    {"match_bad_input", judgeadapt::kMatchTask, 101, "ERROR: The size of collection is wrong!",
     Kind::kJudgeError,
     "matchchk found /judge/badm.in missing or malformed (\"ERROR: The size of collection is "
     "wrong!\", exit code 101)"},
    {"match_quotes_80_bytes", judgeadapt::kMatchTask, 101, kLongLine, Kind::kJudgeError,
     "matchchk found /judge/badm.in missing or malformed (\"" + kLongLine.substr(0, 80) +
         "\", exit code 101)"},
    // A mark in the checker's line is quoted, not filled in.
    {"match_quotes_marks_as_they_are", judgeadapt::kMatchTask, 101, "{code} {input} {last}",
     Kind::kJudgeError,
     "matchchk found /judge/badm.in missing or malformed (\"{code} {input} {last}\", exit code "
     "101)"},
    {"match_answer_unreadable", judgeadapt::kMatchTask, 103, "ERROR: I/O error occured!",
     Kind::kJudgeError,
     "matchchk could not open the contestant's output file or ran short of memory (exit code "
     "103)"},
    {"match_other_code", judgeadapt::kMatchTask, 1, "", Kind::kJudgeError,
     "matchchk ended with exit code 1, which is none of its verdicts"},
};

class JudgeadaptEnding : public ::testing::TestWithParam<EndingCase> {};

// MapExit is called directly with a code and a line, so endings that are hard to provoke in a real
// checker can be tried. The path is fixed because the expected reasons spell it out.
TEST_P(JudgeadaptEnding, ReadsAsItsVerdict) {
  const EndingCase& c = GetParam();
  judgeadapt::Verdict verdict = judgeadapt::MapExit(c.task, c.code, c.last_line, "/judge/badm.in");
  EXPECT_EQ(verdict.kind, c.kind);
  EXPECT_EQ(verdict.reason, c.reason);
}

INSTANTIATE_TEST_SUITE_P(Rows, JudgeadaptEnding, ::testing::ValuesIn(kEndings),
                         testing_support::CaseName());

// The parameter comes through WithParamInterface because JudgeadaptTest already brings the
// fixture; TestWithParam would add a second testing::Test base.
class JudgeadaptReason : public JudgeadaptTest,
                         public ::testing::WithParamInterface<ProtocolCase> {};

// The reason, naming the judge's own input file, follows the report in
// the message; kattis keeps it in judgeerror.txt too and writes nothing on
// the standard streams.
TEST_P(JudgeadaptReason, ReachesTheJudgeOnceAfterTheReport) {
  // The first line of the input, 101, is a collection size that matchchk refuses. It is not the
  // source of the exit code 101 quoted in the reason, which merely has the same value.
  const ProtocolCase& protocol = GetParam();
  AdapterResult result = RunUnder(protocol, "matchchk", "101\n", "0\n");
  EXPECT_EQ(result.exit_code, protocol.judge_error);
  EXPECT_EQ(result.out, "");
  const std::string input = (root() / "input.0").string();
  // The report ends in a line break, so the reason that follows it starts on a line of its own.
  const std::string report =
      std::string(56, '-') + "\nReading input file...\nERROR: The size of collection is wrong!\n";
  const std::string reason_line = "judgeadapt: matchchk found " + input +
                                  " missing or malformed (\"ERROR: The size of "
                                  "collection is wrong!\", exit code 101)\n";
  // Just the start of the first line is compared, up to the place in the input; the wording behind
  // it is left open. The assertion stops the test here, since the text after the first line means
  // little if that line is wrong.
  ASSERT_TRUE(result.message.starts_with("judge error: " + input + ", line 1, column 1 (byte 0): "))
      << result.message;
  // Drops the first line and compares everything behind it for equality. A reason given twice, or
  // put before the report, would therefore fail. Without any line break, find gives npos, npos + 1
  // wraps to 0, and the whole message is compared, which fails as well.
  const std::string after_jury_line = result.message.substr(result.message.find('\n') + 1);
  EXPECT_EQ(after_jury_line, report + reason_line);
  // Standard error is checked just for this channel, because elsewhere it can carry the message
  // itself, as the ejudge runs below show.
  if (protocol.message == Channel::kFeedbackDir) {
    EXPECT_EQ(result.judge_error_file, reason_line);
    EXPECT_EQ(result.err, "");
  }
}

INSTANTIATE_TEST_SUITE_P(Protocols, JudgeadaptReason, ::testing::ValuesIn(kProtocols),
                         testing_support::CaseName());

// Options given to the adapter and the checker name it is started with; together they decide which
// task's rules apply.
struct TaskOptionCase {
  const char* name;
  std::vector<std::string> options;
  const char* checker;
};

// The first two rows name the task in both spellings, "--task cover" and "--task=cover", and the
// second shows the option winning over a checker called matchchk. The last two give no option, so
// the task has to come from the checker's name once the directory is removed, with '/' or with '\'
// as the separator.
const TaskOptionCase kTaskOptions[] = {
    {"names_cover_for_any_checker", {"--task", "cover"}, "checker"},
    {"beats_the_checkers_name", {"--task=cover"}, "/opt/judge/matchchk"},
    {"checker_in_a_directory", {}, "/opt/judge/bin/coverchk"},
    {"checker_in_a_windows_directory", {}, "C:\\judge\\bin\\coverchk"},
};

class JudgeadaptTaskOption : public JudgeadaptTest,
                             public ::testing::WithParamInterface<TaskOptionCase> {};

// The rows share one input and answer, which the cover rules accept. A wrong choice of task would
// show in the exit code: the cover checker says "Correct!" with code 1, which the match rules read
// as a judge error, while ejudge expects 0 for an accepted answer.
TEST_P(JudgeadaptTaskOption, ChoosesTheChecker) {
  const TaskOptionCase& c = GetParam();
  AdapterResult result =
      RunUnder(Protocol("ejudge"), c.checker, "2 3\n1 0 1\n0 1 1\n", "2\n1 2\n", c.options);
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.err, "Correct!\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, JudgeadaptTaskOption, ::testing::ValuesIn(kTaskOptions),
                         testing_support::CaseName());

}  // namespace
}  // namespace judgeadapt_test
