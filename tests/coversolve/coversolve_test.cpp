// coversolve end to end: each answer is judged by the real coverchk, on
// hand-made tables, on every input the course package's generator writes
// and on random tables; bad inputs give their named messages and exit
// codes. What it shares with matchsolve is in tests/solver_cli.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/run_checker.h"
#include "tests/support/run_process.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

using testing_support::Dos;
using testing_support::PrintTo;
using testing_support::RunOptions;
using testing_support::RunResult;
using testing_support::TempDir;

// Course 1 meets requirements 1 and 3, course 2 meets 2 and 3. Neither is enough alone, so "2\n1
// 2\n" is the answer wherever this table is used.
const std::string kPair = "2 3\n1 0 1\n0 1 1\n";

// `options` is taken by value and its stdin and stderr settings are overwritten, so a caller can
// set only the other options through it. With no path in `args` the table goes in over stdin,
// which is why the messages checked below begin with "standard input: ".
RunResult Solve(const std::vector<std::string>& args, const std::string& stdin_bytes = "",
                RunOptions options = {}) {
  options.stdin_bytes = stdin_bytes;
  options.capture_stderr = true;
  return testing_support::RunProcess(COVERSOLVE_BINARY, args, options);
}

// Success when coverchk, given `input` as "lazy.in" and `answer` as
// "lazy.out", says "Correct!".
testing::AssertionResult AcceptedByCoverchk(const std::string& input, const std::string& answer) {
  // The checker gets the same bytes the solver was given, so both judge one table. Its exit code
  // for a correct answer is 1, not the usual 0, and its report ends in CR LF; both must match, and
  // any other pair is shown in the failure text.
  const RunResult run =
      testing_support::RunChecker(COVERCHK_BINARY, {{"lazy.in", input}, {"lazy.out", answer}});
  if (run.exit_code == 1 && run.output == "Correct!\r\n")
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "coverchk exit " << run.exit_code << ": " << run.output;
}

// `answer` is the solver's whole output, compared byte for byte. `args` comes last with a default,
// so a case that needs no arguments can leave it out.
struct AnswerCase {
  const char* name;
  std::string input;
  std::string answer;
  std::vector<std::string> args = {};
};

class CoverSolveAnswer : public testing::TestWithParam<AnswerCase> {};

// The exact text pins which cover is chosen and how it is written, and coverchk then judges that
// same output. An expected answer that was itself wrong would therefore still fail on the second
// check.
TEST_P(CoverSolveAnswer, IsTheFirstCoursesCoverThatCoverchkAccepts) {
  const AnswerCase& c = GetParam();
  const RunResult run = Solve(c.args, c.input);
  ASSERT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.output, c.answer);
  EXPECT_TRUE(AcceptedByCoverchk(c.input, run.output));
}

// Builds the count line and then one line per course: AllOnes(2, 3) gives "2 3\n1 1 1\n1 1 1\n". A
// blank goes before each value but the first, so no row ends in one.
std::string AllOnes(int courses, int requirements) {
  std::string text = std::to_string(courses) + " " + std::to_string(requirements) + "\n";
  for (int c = 0; c < courses; ++c) {
    for (int r = 0; r < requirements; ++r)
      text += r == 0 ? "1" : " 1";
    text += "\n";
  }
  return text;
}

// An answer is the count on one line and the course numbers on the next, which stays empty when
// none is named. Courses are taken in order when they meet something still open, so the cover need
// not be the smallest: in "later_course_meets_what_is_left" course 1 is taken for requirement 1,
// course 2 for 2 and course 3 for 3, though 2 and 3 alone would do. With C = -5 the count 0 would
// be above C, so -5 is written. In "sign_starts_the_next_number", "1-1" is two values, 1 and -1.
INSTANTIATE_TEST_SUITE_P(
    HandMade, CoverSolveAnswer,
    testing::Values(AnswerCase{"pair", kPair, "2\n1 2\n"},
                    AnswerCase{"one_course_meets_both", "3 2\n1 1\n0 1\n1 0\n", "1\n1\n"},
                    AnswerCase{"first_of_several", "3 1\n0\n1\n1\n", "1\n2\n"},
                    AnswerCase{"later_course_meets_what_is_left", "3 3\n1 0 0\n1 1 0\n0 0 1\n",
                               "3\n1 2 3\n"},
                    AnswerCase{"largest_all_ones", AllOnes(200, 100), "1\n1\n"},
                    AnswerCase{"no_courses", "0 0\n", "0\n\n"},
                    AnswerCase{"no_requirements", "3 0\n", "0\n\n"},
                    AnswerCase{"negative_requirements", "2 -1\n", "0\n\n"},
                    // coverchk wants N <= C.
                    AnswerCase{"negative_courses_and_no_requirements", "-5 0\n", "-5\n\n"},
                    // Only a value of exactly 1 meets a requirement.
                    AnswerCase{"two_does_not_meet", "2 1\n2\n1\n", "1\n2\n"},
                    AnswerCase{"minus_one_does_not_meet", "2 1\n-1\n1\n", "1\n2\n"},
                    AnswerCase{"65537_reads_as_1", "2 1\n0\n65537\n", "1\n2\n"},
                    // coverchk's reading rules, which coversolve shares.
                    AnswerCase{"sign_starts_the_next_number", "2 2\n1-1\n0 1\n", "2\n1 2\n"},
                    AnswerCase{"signs_and_leading_zeros", "+2 003\n1 0 +1\n0 1 1\n", "2\n1 2\n"},
                    AnswerCase{"cr_lf_line_ends", Dos(kPair), "2\n1 2\n"},
                    AnswerCase{"one_line", "2 3 1 0 1 0 1 1", "2\n1 2\n"},
                    AnswerCase{"text_after_the_table", kPair + "junk", "2\n1 2\n"},
                    AnswerCase{"ctrl_z_after_the_table", kPair + "\x1a" + "junk", "2\n1 2\n"},
                    AnswerCase{"line_ends_kept", Dos(kPair), "2\n1 2\n", {"--line-ends", "keep"}}),
    testing_support::CaseName());

// Binary mode keeps CRs and every other byte as they stand in the file, so coverchk sees what the
// solver read by path. A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(CoverSolvePackage, EveryGeneratedInputGetsAnAcceptedAnswer) {
  TempDir dir;
  // With an empty path, "data" below would be relative to the working directory, and the generator
  // would write there.
  ASSERT_FALSE(dir.path().empty());
  const RunResult generated =
      testing_support::RunProcess(COVER_GENERATOR, {(dir.path() / "data").string()});
  // Must hold before the walk: the directory iterator throws if "data" does not exist.
  ASSERT_EQ(generated.exit_code, 0);
  int inputs = 0;
  for (const auto& entry : fs::recursive_directory_iterator(dir.path() / "data")) {
    if (entry.path().extension() != ".in")
      continue;
    ++inputs;
    SCOPED_TRACE(entry.path().string());
    // Here the table is named by path, not sent over stdin. No answer text is known for these
    // inputs, so coverchk's verdict alone decides.
    const RunResult run = Solve({entry.path().string()});
    ASSERT_EQ(run.failure, "");
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_TRUE(AcceptedByCoverchk(ReadFile(entry.path()), run.output));
  }
  // Without this the test would pass with nothing checked if the generator wrote no ".in" files.
  EXPECT_GT(inputs, 10);
}

// Over random small tables with values coverchk does not count as 1:
// an accepted answer whenever every requirement is met by some course,
// else no answer and the first requirement that none meets.
TEST(CoverSolveProperty, AnswersExactlyWhenACoverExists) {
  // The fixed seed gives the same tables on each run, so a failing round can be repeated.
  std::mt19937 random(20261225);
  // Three of the six entries, both 1s and 65537, meet a requirement, so each course meets each one
  // about half the time.
  const int values[] = {0, 1, 1, 2, -1, 65537};
  int covered = 0;
  int uncovered = 0;
  for (int round = 0; round < 200; ++round) {
    // Both counts run from 0 to 5, so tables without courses or without requirements come up too.
    const int courses = static_cast<int>(random() % 6);
    const int requirements = static_cast<int>(random() % 6);
    std::string input = std::to_string(courses) + " " + std::to_string(requirements) + "\n";
    // Requirements are numbered from 1, which leaves 0 free to mean that none is unmet.
    int first_unmet = 0;
    std::vector<bool> met(static_cast<std::size_t>(requirements), false);
    for (int c = 0; c < courses; ++c) {
      for (int r = 0; r < requirements; ++r) {
        const int value = values[random() % std::size(values)];
        // 65537 % 65536 is 1 and counts as met. In C++ the remainder keeps the sign, so -1 gives
        // -1 and does not count.
        met[static_cast<std::size_t>(r)] = met[static_cast<std::size_t>(r)] || value % 65536 == 1;
        input += std::to_string(value) + (r + 1 < requirements ? " " : "");
      }
      // Line ends are drawn row by row, so one table can mix LF and CR LF.
      input += random() % 2 == 0 ? "\n" : "\r\n";
    }
    // Going from the last requirement down leaves the lowest unmet number. If only requirement 1
    // of 3 is met, the value goes 3, then 2, and stays 2.
    for (int r = requirements; r > 0; --r)
      first_unmet = met[static_cast<std::size_t>(r - 1)] ? first_unmet : r;
    SCOPED_TRACE("lazy.in:\n" + input);
    const RunResult run = Solve({}, input);
    ASSERT_EQ(run.failure, "");
    // A table with no requirements lands here even with no courses; one with requirements but no
    // courses goes to the other branch with requirement 1.
    if (first_unmet == 0) {
      ++covered;
      EXPECT_EQ(run.exit_code, 0);
      EXPECT_TRUE(AcceptedByCoverchk(input, run.output));
    } else {
      ++uncovered;
      // Exit code 3 means the table was read in full but has no cover; faults in the input itself
      // give 1, as the cases further down show.
      EXPECT_EQ(run.exit_code, 3);
      EXPECT_EQ(run.output, "");
      EXPECT_EQ(run.errors, "standard input: requirement " + std::to_string(first_unmet) +
                                " is met by no course, so coverchk accepts no answer\n");
    }
  }
  // Both outcomes must come up often, or the property says little.
  EXPECT_GT(covered, 50);
  EXPECT_GT(uncovered, 20);
}

// `exit_code` is 1 for input that is malformed or over coverchk's limits, and 3 for a table that
// no answer can satisfy.
struct BadInput {
  const char* name;
  std::string input;
  int exit_code;
  std::string message;  // after "standard input: ", without the LF
};

class CoverSolveBadInput : public testing::TestWithParam<BadInput> {};

// The whole of stderr is compared, so a second message or a missing LF fails too, and stdout must
// hold no partial answer.
TEST_P(CoverSolveBadInput, NamesTheLineAndTheCauseAndGivesNoAnswer) {
  const BadInput& c = GetParam();
  const RunResult run = Solve({}, c.input);
  ASSERT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_code, c.exit_code);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.errors, "standard input: " + c.message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CoverSolveBadInput,
    testing::Values(
        BadInput{"empty", "", 1, "line 1: the input ends before the number of courses"},
        BadInput{"only_blanks", " \n\t\n", 1,
                 "line 3: the input ends before the number of courses"},
        BadInput{"no_requirement_count", "2\n", 1,
                 "line 2: the input ends before the number of requirements"},
        // Lines are counted over the buffers the reader has gone through.
        BadInput{"fault_past_the_first_buffer", std::string(300000, '\n') + "2 x\n", 1,
                 "line 300001: 'x' where the number of requirements should begin"},
        BadInput{"letter_for_a_count", "x 3\n", 1,
                 "line 1: 'x' where the number of courses should begin"},
        BadInput{"random_bytes", "\xf3\x9a\x01", 1,
                 "line 1: byte 0xF3 where the number of courses should begin"},
        BadInput{"table_ends_early", "2 3\n1 0 1\n0 1", 1,
                 "line 3: the input ends before the value of course 2 for requirement 3"},
        BadInput{"letter_in_the_table", "2 3\n1 0 x\n0 1 1\n", 1,
                 "line 2: 'x' where the value of course 1 for requirement 3 should begin"},
        BadInput{"sign_without_digits", "2 3\n1 0 +\n0 1 1\n", 1,
                 "line 2: an LF where the value of course 1 for requirement 3 should begin"},
        // CRs are not in the text, which reads "2 31 0 10 1 1".
        BadInput{"cr_line_ends", "2 3\r1 0 1\r0 1 1\r", 1,
                 "line 1: the input ends before the value of course 1 for requirement 5"},
        // CRs end no line; LFs do.
        BadInput{"letter_after_cr_lf_lines", Dos("2 3\n1 0 1\n0 y 1\n"), 1,
                 "line 3: 'y' where the value of course 2 for requirement 2 should begin"},
        BadInput{"ctrl_z_in_the_table", "2 3\n1 0 1\n\x1a" + std::string("0 1 1\n"), 1,
                 "line 3: a Ctrl-Z byte, which ends the text, before the value of course 2 for "
                 "requirement 1"},
        BadInput{"too_many_courses", "201 1\n", 1,
                 "line 1: C = 201, coverchk takes at most 200 courses"},
        // C is told on its own line, whichever line R stands on.
        BadInput{"too_many_courses_above_requirements", "201\n1\n", 1,
                 "line 1: C = 201, coverchk takes at most 200 courses"},
        BadInput{"too_many_requirements", "2\n101\n", 1,
                 "line 2: R = 101, coverchk takes at most 100 requirements"},
        BadInput{"unmet_requirement", "2 3\n1 0 1\n0 0 1\n", 3,
                 "requirement 2 is met by no course, so coverchk accepts no answer"},
        BadInput{"requirements_without_courses", "0 1\n", 3,
                 "requirement 1 is met by no course, so coverchk accepts no answer"},
        BadInput{"requirements_with_negative_courses", "-5 2\n", 3,
                 "requirement 1 is met by no course, so coverchk accepts no answer"}),
    testing_support::CaseName());

}  // namespace
