// The answer validators of the 2025-09 packages: every answer file of both
// packages passes, a table of answers a byte away from the solvers' form
// with the exact line on standard error, and the bounds each answer reached
// as BAPCtools asks for them.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "problems/lazy/facts/task_facts.h"
#include "problems/match/facts/task_facts.h"
#include "tests/problems/package.h"
#include "tests/support/case_name.h"
#include "tests/support/run_process.h"

namespace problems_test {
namespace {

using testing_support::PrintTo;
using testing_support::RunOptions;
using testing_support::RunResult;

// The choice is between two binaries: a task name other than "lazy" gets the match validator, so a
// misspelt name runs the wrong program instead of stopping here.
const char* AnswerValidatorOf(const std::string& task) {
  return task == "lazy" ? COVER_ANSWER_VALIDATOR : MATCH_ANSWER_VALIDATOR;
}

// Runs the task's validator as a process of its own, with the input file's path as an argument and
// the answer's bytes on standard input. The caller judges the result by exit code and error text.
RunResult ValidateAnswer(const std::string& task, const fs::path& input, const std::string& answer,
                         const std::vector<std::string>& arguments = {}) {
  // Standard error is captured because the tests compare it whole, and an accepted answer has to
  // leave it empty.
  RunOptions options;
  options.stdin_bytes = answer;
  options.capture_stderr = true;
  // The input's path has to stay in front: the validator takes its first argument for the input
  // file, so the caller's arguments are appended after it.
  std::vector<std::string> all = {input.string()};
  all.insert(all.end(), arguments.begin(), arguments.end());
  return testing_support::RunProcess(AnswerValidatorOf(task), all, options);
}

// Every .ans under the 2025-09 package's data/, valid_output/ and
// invalid_output/ too, in name order.
std::vector<fs::path> Answers(const std::string& task) {
  std::vector<fs::path> answers;
  for (const auto& entry : fs::recursive_directory_iterator(PackageDir("2025-09/" + task) / "data"))
    if (entry.path().extension() == ".ans")
      answers.push_back(entry.path());
  // The directory walk promises no order, so sorting is what makes failures come out in the same
  // sequence from run to run.
  std::sort(answers.begin(), answers.end());
  return answers;
}

// Takes the answers as they lie in the package and pairs each with its input by name, so a change
// of the validator's rules that the packaged files break shows here.
TEST(AnswerValidator, AcceptsEveryAnswerFile) {
  for (const char* task : kTasks) {
    const std::vector<fs::path> answers = Answers(task);
    // The walk also meets the answers outside the listed inputs, hence strictly more. The check
    // also stops an empty walk from passing, since the loop below would then test nothing.
    EXPECT_GT(answers.size(), Inputs(task).size()) << task;
    for (const fs::path& answer : answers) {
      // The input lies beside its answer under the same stem: x.ans is checked against x.in in the
      // same folder.
      fs::path input = answer;
      input.replace_extension(".in");
      const RunResult run = ValidateAnswer(task, input, ReadFile(answer));
      EXPECT_EQ(run.exit_code, kAccepted) << task << " " << answer << ": " << run.errors;
      EXPECT_EQ(run.errors, "") << task << " " << answer;
    }
  }
}

// One row of the table: the bytes of an input file, the bytes of an answer to it, and the outcome.
// There is no separate verdict field, since an empty message stands for acceptance.
struct AnswerCase {
  const char* name;
  const char* task;
  std::string input;
  std::string answer;
  std::string message;  // the line on standard error, without its LF; none when accepted
};

// Holds no state of its own; it ties the table's rows to the test body below.
class AnswerValidatorCase : public ::testing::TestWithParam<AnswerCase> {};

// The whole of standard error is compared, so a second line or a missing LF fails the case as
// surely as a wrong word does.
TEST_P(AnswerValidatorCase, GivesItsVerdictAndMessage) {
  const AnswerCase& c = GetParam();
  ScratchDir dir;
  const fs::path input = dir.path() / "case.in";
  // Binary mode keeps the bytes as the table has them. The stream is a temporary, closed at the
  // end of this statement, so the file is complete before the validator starts.
  std::ofstream(input, std::ios::binary) << c.input;
  const RunResult run = ValidateAnswer(c.task, input, c.answer);
  EXPECT_EQ(run.exit_code, c.message.empty() ? kAccepted : kRejected);
  EXPECT_EQ(run.errors, c.message.empty() ? "" : c.message + "\n");
}

// C = 2 courses and 3 requirements, a row for each course: course 1 meets requirements 1 and 3,
// course 2 meets 2 and 3. The table's bounds on N and on course numbers come from this C.
const std::string kPair = "2 3\n1 0 1\n0 1 1\n";
// Two courses and no requirement, so both rows are empty lines. The answer naming no course still
// needs its second line, which is empty too: "0\n\n" passes and "0\n" does not.
const std::string kNoRequirement = "2 0\n\n\n";
// Collections AB, D and A, BD: AB+D and A+BD both spell ABD, which gives L = 3. The longest word
// of either collection has 2 letters, the bound that MatchWordTooLong breaks.
const std::string kSample = "2\nAB\nD\n2\nA\nBD\n";
const std::string kNoCommon = "1\nA\n1\nB\n";
// The tail several messages share. It has N = 2 written into it, so it fits just those cases whose
// first line is 2.
const std::string kSecondLine = ", the second line holds the N = 2 course numbers";
const std::string kWriting1 =
    ", the writing in collection 1 is capital letters A to Z joined by single '+' signs";
const std::string kLengthRule = ", the first line holds L in plain decimal digits alone";

// Columns count from 1, and a value that is lacking is placed just past the line's end: "1" alone
// on the second line gives column 2. The form is judged, not whether the answer solves the task,
// so a course may be named twice. The length of 24 digits is quoted by its first 20 and then cut
// with dots.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnswerValidatorCase,
    ::testing::Values(
        AnswerCase{"CoverPair", "lazy", kPair, "2\n1 2\n", ""},
        AnswerCase{"CoverRepeatedCourse", "lazy", "2 1\n1\n1\n", "2\n1 1\n", ""},
        AnswerCase{"CoverNoCourse", "lazy", kNoRequirement, "0\n\n", ""},
        AnswerCase{"CoverMoreThanC", "lazy", kPair, "3\n1 2 1 2\n",
                   "line 1 column 1: N = 3, the answer names at most C = 2 courses"},
        AnswerCase{"CoverCourseAboveC", "lazy", kPair, "2\n1 3\n",
                   "line 2 column 3: course 3, a course number is from 1 to C = 2"},
        AnswerCase{"CoverCourseZero", "lazy", kPair, "2\n0 2\n",
                   "line 2 column 1: course 0, a course number is from 1 to C = 2"},
        AnswerCase{"CoverNegativeCourse", "lazy", kPair, "2\n-1 2\n",
                   "line 2 column 1: '-', numbers are plain decimal digits"},
        AnswerCase{"CoverFewerCourses", "lazy", kPair, "2\n1\n",
                   "line 2 column 2: the line ends after 1 value" + kSecondLine},
        AnswerCase{"CoverMoreCourses", "lazy", kPair, "2\n1 2 1\n",
                   "line 2 column 5: more than 2 values" + kSecondLine},
        AnswerCase{"CoverCoursesOnLines", "lazy", kPair, "2\n1\n2\n",
                   "line 2 column 2: the line ends after 1 value" + kSecondLine},
        AnswerCase{"CoverOnOneLine", "lazy", kPair, "2 1 2\n",
                   "line 1 column 3: more than 1 value, the first line holds N"},
        AnswerCase{"CoverNoSecondLine", "lazy", kNoRequirement, "0\n",
                   "line 2: missing, the answer ends early"},
        AnswerCase{"CoverEmptySecondLine", "lazy", kPair, "2\n\n",
                   "line 2: an empty line" + kSecondLine},
        AnswerCase{"CoverTab", "lazy", kPair, "2\n1\t2\n",
                   "line 2 column 2: a tab, numbers are plain decimal digits"},
        AnswerCase{"CoverDoubleSpace", "lazy", kPair, "2\n1  2\n",
                   "line 2 column 3: two spaces, values are apart by single spaces"},
        AnswerCase{"CoverTrailingSpace", "lazy", kPair, "2\n1 2 \n",
                   "line 2 column 4: a trailing space, a line ends right after its last value"},
        AnswerCase{"CoverCrLf", "lazy", kPair, "2\r\n1 2\r\n",
                   "line 1: a CR byte, lines end with LF alone"},
        AnswerCase{"CoverLeadingZero", "lazy", kPair, "02\n1 2\n",
                   "line 1 column 1: a leading zero, numbers are written without one"},
        AnswerCase{"CoverNoLastLineEnd", "lazy", kPair, "2\n1 2",
                   "end: the last line has no line end"},
        AnswerCase{"CoverLineAfter", "lazy", kPair, "2\n1 2\n\n",
                   "line 3: a line after the course numbers, the answer ends with them"},
        AnswerCase{"CoverEmpty", "lazy", kPair, "", "line 1: missing, the answer ends early"},
        AnswerCase{"MatchSample", "match", kSample, "3\nAB+D\nA+BD\n", ""},
        AnswerCase{"MatchNoCommon", "match", kNoCommon, "0\n", ""},
        AnswerCase{"MatchLengthDiffers", "match", kSample, "4\nAB+D\nA+BD\n",
                   "line 2: 3 letters, the writing has L = 4"},
        AnswerCase{"MatchWordTooLong", "match", kSample, "3\nABD\nA+BD\n",
                   "line 2 column 1: a word of 3 letters, the longest of collection 1 has 2"},
        AnswerCase{"MatchEmptyWord", "match", kSample, "3\nAB++D\nA+BD\n",
                   "line 2 column 4: an empty word" + kWriting1},
        AnswerCase{"MatchPlusAtEnd", "match", kSample, "3\nAB+D+\nA+BD\n",
                   "line 2 column 6: an empty word" + kWriting1},
        AnswerCase{"MatchLowerCase", "match", kSample, "3\nAB+d\nA+BD\n",
                   "line 2 column 4: 'd'" + kWriting1},
        AnswerCase{"MatchSpaceAfterPlus", "match", kSample, "3\nAB+ D\nA+BD\n",
                   "line 2 column 4: a space" + kWriting1},
        AnswerCase{"MatchSecondWritingMissing", "match", kSample, "3\nAB+D\n",
                   "line 3: missing, the answer ends early"},
        AnswerCase{"MatchLinesAfterZero", "match", kNoCommon, "0\n\n",
                   "line 2: a line after the length 0, the answer ends there"},
        AnswerCase{"MatchLineAfterWritings", "match", kSample, "3\nAB+D\nA+BD\n\n",
                   "line 4: a line after the writings, the answer ends there"},
        AnswerCase{"MatchCrLf", "match", kSample, "3\r\nAB+D\r\nA+BD\r\n",
                   "line 1: a CR byte, lines end with LF alone"},
        AnswerCase{"MatchNoLastLineEnd", "match", kSample, "3\nAB+D\nA+BD",
                   "end: the last line has no line end"},
        AnswerCase{"MatchSpaceAfterLength", "match", kSample, "3 \nAB+D\nA+BD\n",
                   "line 1 column 2: a space" + kLengthRule},
        AnswerCase{"MatchLeadingZero", "match", kSample, "03\nAB+D\nA+BD\n",
                   "line 1 column 1: a leading zero, L is written without one"},
        AnswerCase{"MatchNegativeLength", "match", kSample, "-3\nAB+D\nA+BD\n",
                   "line 1 column 1: '-'" + kLengthRule},
        AnswerCase{"MatchLengthOfManyDigits", "match", kSample, "123456789012345678901234\n",
                   "line 1 column 1: L = 12345678901234567890..., longer than any writing can be"},
        AnswerCase{"MatchEmptyFirstLine", "match", kSample, "\n",
                   "line 1: an empty line" + kLengthRule},
        AnswerCase{"MatchEmpty", "match", kSample, "", "line 1: missing, the answer ends early"}),
    testing_support::CaseName());

// Like AnswerCase, but the answers here are all accepted and the outcome compared is the file of
// bounds.
struct BoundsCase {
  const char* name;
  const char* task;
  std::string input;
  std::string answer;
  std::string bounds;  // the file --constraints_file names, as BAPCtools reads it
};

// A fixture apart from AnswerValidatorCase, because its rows are of another type.
class AnswerBounds : public ::testing::TestWithParam<BoundsCase> {};

// Judges' own arguments stay ignored around the option.
TEST_P(AnswerBounds, AreWrittenWhenAsked) {
  const BoundsCase& c = GetParam();
  ScratchDir dir;
  const fs::path input = dir.path() / "case.in";
  std::ofstream(input, std::ios::binary) << c.input;
  // The path lies in the case's own scratch folder, so bounds left by another case cannot be read
  // by mistake.
  const fs::path file = dir.path() / "bounds";
  const RunResult run = ValidateAnswer(c.task, input, c.answer,
                                       {"case_sensitive", "--constraints_file", file.string()});
  // The verdict is checked beside the bounds: asking for them must not change what the validator
  // says of the answer.
  EXPECT_EQ(run.exit_code, kAccepted) << run.errors;
  EXPECT_EQ(ReadFile(file), c.bounds);
}

// Taken from the constant, so that the expected upper bound of k follows the limit when it
// changes.
const std::string kMaxK = std::to_string(kMaxStringLength);

// After the two names a line holds: lower bound reached, upper bound reached, smallest value seen,
// greatest seen, lower bound, upper bound. N = 1 of 2 courses gives 0 0 1 1 0 2, and N = 2 turns
// the second flag on. In MatchSample the words have 1 and 2 letters, so k reaches its lower bound
// 1 and the line reads 1 0 1 2 1 and the limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnswerBounds,
    ::testing::Values(
        // N's greatest value is the input's C.
        BoundsCase{"CoverOneOfTwo", "lazy", kPair, "1\n1\n", "validate.cpp:N N 0 0 1 1 0 2\n"},
        BoundsCase{"CoverEveryCourse", "lazy", kPair, "2\n1 2\n", "validate.cpp:N N 0 1 2 2 0 2\n"},
        BoundsCase{"CoverNoCourse", "lazy", kNoRequirement, "0\n\n",
                   "validate.cpp:N N 1 0 0 0 0 2\n"},
        BoundsCase{"MatchSample", "match", kSample, "3\nAB+D\nA+BD\n",
                   "validate.cpp:k k 1 0 1 2 1 " + kMaxK + "\n"},
        // No word: k reached no value and has no line.
        BoundsCase{"MatchNoCommon", "match", kNoCommon, "0\n", ""}),
    testing_support::CaseName());

// The input file is the first argument; without it the run is at fault,
// not the answer.
TEST(AnswerValidator, NeedsTheInputFile) {
  // Both faults are tried with the same bytes on standard input, so what differs between the two
  // runs is the argument alone.
  RunOptions options;
  options.stdin_bytes = "0\n\n";
  options.capture_stderr = true;
  for (const char* task : kTasks) {
    // No argument at all: the validator has to say so itself instead of judging the answer.
    const RunResult none = testing_support::RunProcess(AnswerValidatorOf(task), {}, options);
    EXPECT_EQ(none.exit_code, 1) << task;
    EXPECT_EQ(none.errors, "the test's input file is not named, it is the first argument\n");
    ScratchDir dir;
    // The name is made inside a fresh folder and never written, so opening it must fail.
    const std::string missing = (dir.path() / "missing.in").string();
    const RunResult absent =
        testing_support::RunProcess(AnswerValidatorOf(task), {missing}, options);
    EXPECT_EQ(absent.exit_code, 1) << task;
    // The message opens with the path just as it was passed, which tells the organiser which file
    // was looked for.
    EXPECT_EQ(absent.errors, missing + ": cannot be opened\n");
  }
}

}  // namespace
}  // namespace problems_test
