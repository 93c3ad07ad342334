// The input validators: every test input of both packages passes, a table
// with a case for each rule that gives the exact line on standard error,
// the bounds each input reached as BAPCtools asks for them, and inputs far
// larger than any test that take bounded memory.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "problems/lazy/facts/task_facts.h"
#include "problems/match/facts/task_facts.h"
#include "tests/problems/package.h"
#include "tests/support/case_name.h"
#include "tests/support/run_checker.h"
#include "tests/support/run_process.h"

namespace problems_test {
namespace {

using testing_support::Bulk;
using testing_support::Dos;
using testing_support::Entry;
using testing_support::PrintTo;
using testing_support::RunOptions;
using testing_support::RunResult;

// Picks the validator program by task name. The name "lazy" gives the cover validator and any
// other string gives the match one, so a misspelt task in a table runs against the match validator
// instead of failing here.
const char* ValidatorOf(const std::string& task) {
  return task == "lazy" ? COVER_INPUT_VALIDATOR : MATCH_INPUT_VALIDATOR;
}

// Runs the task's validator with no arguments and with `bytes` as its whole standard input.
// Nothing is added or converted here, so a missing last line end or a CR in a case is what the
// test asks for.
RunResult ValidateInput(const std::string& task, const std::string& bytes) {
  RunOptions options;
  options.stdin_bytes = bytes;
  // Callers compare or print `run.errors`, so standard error has to be captured along with the
  // exit code.
  options.capture_stderr = true;
  return testing_support::RunProcess(ValidatorOf(task), {}, options);
}

TEST(InputValidator, AcceptsEveryTestInput) {
  for (const char* task : kTasks) {
    for (const fs::path& input : Inputs(task)) {
      // An EXPECT lets the loop go on after a failure, so one run lists every refused input of
      // both tasks, each with the line the validator wrote.
      const RunResult run = ValidateInput(task, ReadFile(input));
      EXPECT_EQ(run.exit_code, kAccepted) << task << " " << CaseName(input) << ": " << run.errors;
    }
  }
}

// Joins `times` copies with nothing between them, so the caller puts the line end into `line`:
// Repeat("A\n", 3) is "A\nA\nA\n". Zero or fewer times gives an empty string.
std::string Repeat(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i)
    text += line;
  return text;
}

// "C R" and C rows of R ones.
std::string Ones(int courses, int requirements) {
  // The first value stands outside the loop so that spaces fall between values and none trails. A
  // row thus has at least one value, so `requirements` must be 1 or more; an input with R = 0 is
  // written out by hand in the tables.
  std::string row = "1";
  for (int r = 1; r < requirements; ++r)
    row += " 1";
  // Ones(2, 3) gives "2 3\n1 1 1\n1 1 1\n". With at least one course, each requirement is met, so
  // at or beyond the size limits no other rule is broken.
  return std::to_string(courses) + " " + std::to_string(requirements) + "\n" +
         Repeat(row + "\n", courses);
}

// A collection of `count` copies of `line`.
std::string Side(int count, const std::string& line) {
  // Side(2, "A") is "2\nA\nA\n". A whole match input is two of these joined, and as each ends with
  // LF they need no separator.
  return std::to_string(count) + "\n" + Repeat(line + "\n", count);
}

// One row of the rule table: an input and the exact outcome it must have. The bytes should break
// one rule, or break the expected one first, because the whole of standard error is compared and a
// different fault reported earlier fails the case.
struct InputCase {
  const char* name;
  const char* task;
  // A std::string can hold a NUL byte, which the case with byte 0x00 needs. That case passes the
  // length 16 to the constructor; without it the text would stop at the NUL, after 6 bytes.
  std::string bytes;
  int verdict;
  // Left empty for an accepted input, which must write nothing. Lines and columns count from 1,
  // and a column points at the byte where the fault begins: for the row "1 1" with R = 3 it is
  // column 4, where the line ends.
  std::string message;  // the line on standard error, without its LF
};

// Adds no state of its own; it ties the parameter type InputCase to the test below, and the table
// further down supplies the values.
class InputValidatorCase : public ::testing::TestWithParam<InputCase> {};

// An accepted input must also be one on which the checker judges an answer
// ("0" here) instead of finding the judge's files at fault.
TEST_P(InputValidatorCase, GivesItsVerdictAndMessage) {
  const InputCase& c = GetParam();
  const RunResult run = ValidateInput(c.task, c.bytes);
  EXPECT_EQ(run.exit_code, c.verdict);
  // The comparison covers all of standard error, so a second line or a lost LF fails too. The LF
  // is added here to keep it out of the table.
  EXPECT_EQ(run.errors, c.verdict == kAccepted ? "" : c.message + "\n");
  if (c.verdict == kAccepted) {
    ScratchDir dir;
    const fs::path input = dir.path() / "case.in";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the checker opens the file. A named stream would still be open at that point and might hold
    // unwritten bytes. Binary mode keeps the bytes as the validator saw them.
    std::ofstream(input, std::ios::binary) << c.bytes;
    const Verdict verdict = Validate(ValidatorDir(PackageDir(c.task), c.task), input, "0\n");
    // Whether "0" is a right answer for this input does not matter here, so both verdicts pass.
    // Any other exit code means the checker did not get as far as judging the answer.
    EXPECT_TRUE(verdict.exit_code == kAccepted || verdict.exit_code == kRejected)
        << verdict.exit_code << "\n"
        << verdict.message;
  }
}

const std::string kPair = "2 3\n1 0 1\n0 1 1\n";
const std::string kSample = "2\nAB\nD\n2\nA\nBD\n";
// Exactly at the limit: accepted as it is, and refused once one more letter is appended.
const std::string kLongestString = std::string(kMaxStringLength, 'A');
const std::string kCr = "line 1: a CR byte, lines end with LF alone";
// Starts with "end" where the other faults name a line. It is expected when the last line is
// complete but for its LF; an input that stops within a row is reported as ending early instead.
const std::string kNoLastLineEnd = "end: the last line has no line end";
// For an input of no bytes at all. An input holding a lone LF has a first line, an empty one, and
// gets a different message.
const std::string kEndsEarly = "line 1: missing, the input ends early";
// Shared by the cases that append a full row, an empty line or a gigabyte hole to kPair: what
// follows the table makes no difference to the message.
const std::string kAfterTable =
    "line 4: a line after the last course, the input ends with the table";
const std::string kAfterCollections =
    "line 7: a line after the second collection, the input ends there";
const std::string kCountRule = ", a count is plain decimal digits alone on its line";
const std::string kLetterRule = ", a string is capital letters A to Z";

// The size cases go one past a single limit and keep the other dimension at its own, so one rule
// is at fault. A number longer than 20 digits is shown as its first 20 and "...", while one of
// exactly 20 is shown whole; a case on each side pins that edge. Some cases also pin which fault
// wins: "2 1000\n" has no rows but is refused for its count, and a last row ending in a space is
// refused for the space, not for the absent LF.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputValidatorCase,
    ::testing::Values(
        InputCase{"CoverPair", "lazy", kPair, kAccepted, ""},
        InputCase{"CoverLargest", "lazy", Ones(kMaxCourses, kMaxRequirements), kAccepted, ""},
        InputCase{"CoverNothing", "lazy", "0 0\n", kAccepted, ""},
        InputCase{"CoverNoRequirements", "lazy", "2 0\n\n\n", kAccepted, ""},
        InputCase{"CoverCrLf", "lazy", Dos(kPair), kRejected, kCr},
        InputCase{"CoverCrOnly", "lazy", "2 3\r1 0 1\r0 1 1\r", kRejected, kCr},
        InputCase{"CoverCrInTable", "lazy", "2 3\n1 0 1\n0 1 1\r\n", kRejected,
                  "line 3: a CR byte, lines end with LF alone"},
        InputCase{"CoverNoLastLineEnd", "lazy", "2 3\n1 0 1\n0 1 1", kRejected, kNoLastLineEnd},
        InputCase{"CoverEndsWithinALine", "lazy", "2 3\n1 0", kRejected,
                  "line 2 column 4: missing, the input ends early"},
        InputCase{"CoverTooManyCourses", "lazy", Ones(kMaxCourses + 1, kMaxRequirements), kRejected,
                  "line 1: " + std::to_string(kMaxCourses + 1) +
                      " courses, the table has at most " + std::to_string(kMaxCourses)},
        InputCase{"CoverTooManyRequirements", "lazy", Ones(kMaxCourses, kMaxRequirements + 1),
                  kRejected,
                  "line 1: " + std::to_string(kMaxRequirements + 1) +
                      " requirements, the table has at most " + std::to_string(kMaxRequirements)},
        InputCase{"CoverCountOfManyDigits", "lazy", "2 123456789012345678901234\n", kRejected,
                  "line 1: 12345678901234567890... requirements, the table has at most " +
                      std::to_string(kMaxRequirements)},
        InputCase{"CoverCountOfTwentyDigits", "lazy", "2 12345678901234567890\n", kRejected,
                  "line 1: 12345678901234567890 requirements, the table has at most " +
                      std::to_string(kMaxRequirements)},
        // Taken digit by digit into 32 bits, the count would wrap round to 1.
        InputCase{
            "CoverCountThatWrapsTo1", "lazy", "4294967297 1\n1\n", kRejected,
            "line 1: 4294967297 courses, the table has at most " + std::to_string(kMaxCourses)},
        InputCase{
            "CoverThousandRequirements", "lazy", "2 1000\n", kRejected,
            "line 1: 1000 requirements, the table has at most " + std::to_string(kMaxRequirements)},
        InputCase{"CoverValueTwo", "lazy", "2 3\n1 0 1\n0 2 1\n", kRejected,
                  "line 3 column 3: a value of 2, the values are 0 or 1"},
        InputCase{"CoverValueTen", "lazy", "2 3\n1 0 10\n0 1 1\n", kRejected,
                  "line 2 column 5: a value of 10, the values are 0 or 1"},
        InputCase{"CoverValueOfManyDigits", "lazy", "1 1\n123456789012345678901234\n", kRejected,
                  "line 2 column 1: a value of 12345678901234567890..., the values are 0 or 1"},
        InputCase{"CoverValueNul", "lazy", std::string("2 3\n1 \0 1\n0 1 1\n", 16), kRejected,
                  "line 2 column 3: byte 0x00, the values are 0 or 1"},
        InputCase{"CoverUnmetRequirement", "lazy", "2 3\n1 0 1\n0 0 1\n", kRejected,
                  "requirement 2: no course meets it, every requirement is met by some course"},
        InputCase{"CoverRequirementsWithoutCourses", "lazy", "0 1\n", kRejected,
                  "requirement 1: no course meets it, every requirement is met by some course"},
        InputCase{"CoverMissingRow", "lazy", "3 3\n1 0 1\n0 1 1\n", kRejected,
                  "line 4: missing, the input ends early"},
        InputCase{"CoverRowTooShort", "lazy", "2 3\n1 0 1\n1 1\n", kRejected,
                  "line 3 column 4: the line ends after 2 values, a course line holds R = 3"},
        InputCase{"CoverRowTooLong", "lazy", "2 3\n1 0 1 1\n0 1 1\n", kRejected,
                  "line 2 column 7: more than 3 values, a course line holds R = 3"},
        InputCase{"CoverValueWithoutRequirements", "lazy", "2 0\n1\n\n", kRejected,
                  "line 2 column 1: '1', a course line holds R = 0"},
        InputCase{"CoverEmptyRow", "lazy", "2 3\n\n0 1 1\n", kRejected,
                  "line 2: an empty line, a course line holds R = 3"},
        InputCase{"CoverEmptyFirstLine", "lazy", "\n", kRejected,
                  "line 1: an empty line, the first line holds C and R"},
        InputCase{"CoverOneNumberFirst", "lazy", "2\n1 0 1\n0 1 1\n", kRejected,
                  "line 1 column 2: the line ends after 1 value, the first line holds C and R"},
        InputCase{"CoverThreeNumbersFirst", "lazy", "2 3 1\n1 0 1\n0 1 1\n", kRejected,
                  "line 1 column 5: more than 2 values, the first line holds C and R"},
        InputCase{"CoverExtraRow", "lazy", kPair + "1 1 1\n", kRejected, kAfterTable},
        InputCase{"CoverEmptyLineAtEnd", "lazy", kPair + "\n", kRejected, kAfterTable},
        InputCase{"CoverDoubleSpace", "lazy", "2 3\n1  0 1\n0 1 1\n", kRejected,
                  "line 2 column 3: two spaces, values are apart by single spaces"},
        InputCase{"CoverTrailingSpace", "lazy", "2 3 \n1 0 1\n0 1 1\n", kRejected,
                  "line 1 column 4: a trailing space, a line ends right after its last value"},
        InputCase{"CoverTrailingSpaceAtTheEnd", "lazy", "2 3\n1 0 1\n0 1 1 ", kRejected,
                  "line 3 column 6: a trailing space, a line ends right after its last value"},
        InputCase{"CoverSpaceAtTheEndWithinARow", "lazy", "2 3\n1 0 1\n0 1 ", kRejected,
                  "line 3 column 4: a trailing space, a line ends right after its last value"},
        InputCase{"CoverLeadingSpace", "lazy", " 2 3\n1 0 1\n0 1 1\n", kRejected,
                  "line 1 column 1: a leading space, a line begins with its first value"},
        InputCase{"CoverTab", "lazy", "2\t3\n1 0 1\n0 1 1\n", kRejected,
                  "line 1 column 2: a tab, numbers are plain decimal digits"},
        InputCase{"CoverLetterAfterNumber", "lazy", "2 3x\n1 0 1\n0 1 1\n", kRejected,
                  "line 1 column 4: 'x', numbers are plain decimal digits"},
        InputCase{"CoverLeadingZero", "lazy", "02 3\n1 0 1\n0 1 1\n", kRejected,
                  "line 1 column 1: a leading zero, numbers are written without one"},
        InputCase{"CoverPlusSign", "lazy", "+2 3\n1 0 1\n0 1 1\n", kRejected,
                  "line 1 column 1: '+', numbers are plain decimal digits"},
        InputCase{"CoverNegativeCount", "lazy", "-1 0\n", kRejected,
                  "line 1 column 1: '-', numbers are plain decimal digits"},
        InputCase{"CoverEmpty", "lazy", "", kRejected, kEndsEarly},
        InputCase{"MatchSample", "match", kSample, kAccepted, ""},
        InputCase{"MatchLargest", "match",
                  Side(kMaxCount, kLongestString) + Side(kMaxCount, kLongestString), kAccepted, ""},
        InputCase{"MatchBothEmpty", "match", "0\n0\n", kAccepted, ""},
        InputCase{"MatchCrLf", "match", Dos(kSample), kRejected, kCr},
        InputCase{"MatchCrOnly", "match", "2\rAB\rD\r2\rA\rBD\r", kRejected, kCr},
        InputCase{"MatchCrInString", "match", "2\nAB\r\nD\n2\nA\nBD\n", kRejected,
                  "line 2: a CR byte, lines end with LF alone"},
        InputCase{"MatchNoLastLineEnd", "match", "2\nAB\nD\n2\nA\nBD", kRejected, kNoLastLineEnd},
        InputCase{"MatchCountAboveTheBound", "match", Side(kMaxCount + 1, "A") + Side(1, "A"),
                  kRejected,
                  "line 1: count " + std::to_string(kMaxCount + 1) + ", a collection has at most " +
                      std::to_string(kMaxCount) + " strings"},
        InputCase{"MatchCountBeyond32Bits", "match", "99999999999\n", kRejected,
                  "line 1: count 99999999999, a collection has at most " +
                      std::to_string(kMaxCount) + " strings"},
        InputCase{"MatchCountThatWrapsTo1", "match", "4294967297\nA\n0\n", kRejected,
                  "line 1: count 4294967297, a collection has at most " +
                      std::to_string(kMaxCount) + " strings"},
        InputCase{"MatchCount1000", "match", "1000\n", kRejected,
                  "line 1: count 1000, a collection has at most " + std::to_string(kMaxCount) +
                      " strings"},
        InputCase{"MatchCountOfManyDigits", "match", "123456789012345678901234\n", kRejected,
                  "line 1: count 12345678901234567890..., a collection has at most " +
                      std::to_string(kMaxCount) + " strings"},
        InputCase{"MatchCountOfTwentyDigits", "match", "12345678901234567890\n", kRejected,
                  "line 1: count 12345678901234567890, a collection has at most " +
                      std::to_string(kMaxCount) + " strings"},
        InputCase{"MatchStringAboveTheBound", "match", Side(1, kLongestString + "A") + Side(1, "A"),
                  kRejected,
                  "line 2: " + std::to_string(kMaxStringLength + 1) +
                      " letters, a string has at most " + std::to_string(kMaxStringLength)},
        InputCase{"MatchEmptyString", "match", "2\nAB\n\n1\nA\n", kRejected,
                  "line 3: an empty string, a string has 1 to " + std::to_string(kMaxStringLength) +
                      " letters"},
        InputCase{"MatchLowerCase", "match", "1\nab\n1\nA\n", kRejected,
                  "line 2 column 1: 'a'" + kLetterRule},
        InputCase{"MatchByte0x80", "match", "1\nA\x80\n1\nA\n", kRejected,
                  "line 2 column 2: byte 0x80" + kLetterRule},
        InputCase{"MatchSpaceInString", "match", "1\nA B\n1\nA\n", kRejected,
                  "line 2 column 2: a space" + kLetterRule},
        InputCase{"MatchTrailingSpace", "match", "1\nAB \n1\nA\n", kRejected,
                  "line 2 column 3: a trailing space, a line ends right after its last character"},
        InputCase{"MatchTrailingSpaceAtTheEnd", "match", "1\nA\n1\nA ", kRejected,
                  "line 4 column 2: a trailing space, a line ends right after its last character"},
        InputCase{"MatchCountWithText", "match", "1 string\nA\n1\nA\n", kRejected,
                  "line 1 column 2: a space" + kCountRule},
        InputCase{"MatchCountPlus", "match", "+2\nAB\nD\n2\nA\nBD\n", kRejected,
                  "line 1 column 1: '+'" + kCountRule},
        InputCase{"MatchCountHex", "match", "$1\nA\n1\nA\n", kRejected,
                  "line 1 column 1: '$'" + kCountRule},
        InputCase{"MatchCountLeadingZero", "match", "01\nA\n1\nA\n", kRejected,
                  "line 1 column 1: a leading zero, a count is written without one"},
        InputCase{"MatchEmptyCountLine", "match", "\n0\n", kRejected,
                  "line 1: an empty line" + kCountRule},
        InputCase{"MatchFewerStrings", "match", "2\nA\n1\nA\n", kRejected,
                  "line 3 column 1: '1'" + kLetterRule},
        InputCase{"MatchSecondCollectionMissing", "match", "1\nA\n", kRejected,
                  "line 3: missing, the input ends early"},
        InputCase{"MatchEmptyLineAtEnd", "match", kSample + "\n", kRejected, kAfterCollections},
        InputCase{"MatchTextAtEnd", "match", kSample + "A\n", kRejected, kAfterCollections},
        InputCase{"MatchEmpty", "match", "", kRejected, kEndsEarly}),
    testing_support::CaseName());

struct BoundsCase {
  // The lambda at the end of the table turns this into the test's name, so googletest needs it to
  // be unique within the table, not empty, and made of letters and digits.
  const char* name;
  const char* task;
  std::string bytes;
  // Each line reads, after the two names: whether the lower limit was reached, whether the upper
  // one was, the smallest and the largest value seen, then the two limits. For kSample, k is "1 0
  // 1 2 1" and the maximum length: lengths ran from 1 to 2, so the lower limit of 1 was reached
  // and the upper one was not.
  std::string bounds;  // the file --constraints_file names, as BAPCtools reads it
};

// A fixture of its own because a googletest parameterized fixture has one parameter type, and
// these rows expect a file instead of a message.
class InputBounds : public ::testing::TestWithParam<BoundsCase> {};

// Judges' own arguments stay ignored around the option.
TEST_P(InputBounds, AreWrittenWhenAsked) {
  const BoundsCase& c = GetParam();
  ScratchDir dir;
  const fs::path file = dir.path() / "bounds";
  RunOptions options;
  options.stdin_bytes = c.bytes;
  options.capture_stderr = true;
  // The path has to follow the option directly. The words before and after it check that the
  // option is found among other arguments, not just in first place.
  const RunResult run = testing_support::RunProcess(
      ValidatorOf(c.task), {"case_sensitive", "--constraints_file", file.string(), "x"}, options);
  EXPECT_EQ(run.exit_code, kAccepted) << run.errors;
  // Compares the whole file, so the order of the lines, C before R and n before k, and the final
  // LF are fixed too.
  EXPECT_EQ(ReadFile(file), c.bounds);
}

// The limits as text, to be joined into the expected lines. They come from the same constants that
// size the inputs, so a changed limit moves the input and the expectation together.
const std::string kMaxC = std::to_string(kMaxCourses);
const std::string kMaxR = std::to_string(kMaxRequirements);
const std::string kMaxN = std::to_string(kMaxCount);
const std::string kMaxK = std::to_string(kMaxStringLength);

// The n line covers both collections at once: in MatchEveryLimit their counts are 0 and the
// maximum, so a single input reaches both ends and both flags are 1. In the same case all strings
// have the greatest length, so k shows its upper flag alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputBounds,
    ::testing::Values(
        BoundsCase{
            "CoverPair", "lazy", kPair,
            "validate.cpp:C C 0 0 2 2 0 " + kMaxC + "\nvalidate.cpp:R R 0 0 3 3 0 " + kMaxR + "\n"},
        BoundsCase{"CoverLargest", "lazy", Ones(kMaxCourses, kMaxRequirements),
                   "validate.cpp:C C 0 1 " + kMaxC + " " + kMaxC + " 0 " + kMaxC +
                       "\nvalidate.cpp:R R 0 1 " + kMaxR + " " + kMaxR + " 0 " + kMaxR + "\n"},
        BoundsCase{
            "CoverEmpty", "lazy", "0 0\n",
            "validate.cpp:C C 1 0 0 0 0 " + kMaxC + "\nvalidate.cpp:R R 1 0 0 0 0 " + kMaxR + "\n"},
        BoundsCase{
            "MatchSample", "match", kSample,
            "validate.cpp:n n 0 0 2 2 0 " + kMaxN + "\nvalidate.cpp:k k 1 0 1 2 1 " + kMaxK + "\n"},
        BoundsCase{"MatchEveryLimit", "match", "0\n" + Side(kMaxCount, kLongestString),
                   "validate.cpp:n n 1 1 0 " + kMaxN + " 0 " + kMaxN + "\nvalidate.cpp:k k 0 1 " +
                       kMaxK + " " + kMaxK + " 1 " + kMaxK + "\n"},
        // No string: k reached no value and has no line.
        BoundsCase{"MatchNoString", "match", "0\n0\n",
                   "validate.cpp:n n 1 0 0 0 0 " + kMaxN + "\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Far above what a validator needs to hold: it reads through a fixed buffer.
constexpr long kPeakMemoryLimitKb = 16 * 1024;
// Held in 64 bits because the sizes built from it are 64-bit byte counts. 100 times this is
// 104857600, the number of letters that the message for the long line states.
constexpr std::uint64_t kMiB = 1 << 20;

struct LargeCase {
  const char* name;
  const char* task;
  Entry input;  // laid as "input", read on standard input
  std::string message;
};

// Kept apart from the rule table because these inputs are laid out as files and the run is
// measured; they are too large to pass around as strings.
class LargeInput : public ::testing::TestWithParam<LargeCase> {};

TEST_P(LargeInput, IsRefusedInBoundedMemory) {
  const LargeCase& c = GetParam();
  RunOptions options;
  // Must be the name of the entry handed to RunChecker below, since that entry is what the
  // validator reads on standard input.
  options.stdin_file = c.input.name;
  options.capture_stderr = true;
  options.measure_peak_memory = true;
  const RunResult run = testing_support::RunChecker(ValidatorOf(c.task), {c.input}, options);
  // A validator killed by a signal, for instance for running out of memory, has refused nothing.
  // This check tells that apart from an exit of its own.
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.exit_code, kRejected);
  EXPECT_EQ(run.errors, c.message + "\n");
  // Guards the next check: a peak of 0 would mean that nothing was measured, and it would pass the
  // upper limit without proving anything.
  EXPECT_GT(run.peak_memory_kb, 0);
  // The limit is 16 MiB, while the inputs with bulk are 100 MiB and 1 GiB. A validator that kept
  // the input, or even just the one long line, in memory would go over it.
  EXPECT_LT(run.peak_memory_kb, kPeakMemoryLimitKb);
}

// A file that begins with `head` and goes on with a hole of `size` bytes. A hole reads as zero
// bytes, so the validator meets NUL bytes right after a complete, valid input, and on a file
// system with sparse files the gigabyte takes almost no disk space.
Entry Sparse(const std::string& head, std::uint64_t size) {
  return Entry{"input", head, Entry::Kind::kFile, Bulk{Bulk::Fill::kHole, size, "", 0, ""}};
}

// A directory opens for reading, but its read fails.
const Entry kFailingRead{"input", "", Entry::Kind::kDirectory};
const std::string kFailedRead = "standard input: a read failed";

INSTANTIATE_TEST_SUITE_P(
    Cases, LargeInput,
    ::testing::Values(LargeCase{"CoverGigabyteAfterTheTable", "lazy", Sparse(kPair, 1024 * kMiB),
                                kAfterTable},
                      LargeCase{"MatchGigabyteAfterTheCollections", "match",
                                Sparse(kSample, 1024 * kMiB), kAfterCollections},
                      // Every byte is read before the fault shows.
                      LargeCase{"MatchLineOf100MiBLetters", "match",
                                Entry{"input", "1\n", Entry::Kind::kFile,
                                      Bulk{Bulk::Fill::kRandom, 100 * kMiB, "A", 1, "\n0\n"}},
                                "line 2: 104857600 letters, a string has at most " +
                                    std::to_string(kMaxStringLength)},
                      // Standard input whose first read fails: no end of the input.
                      LargeCase{"CoverFailedRead", "lazy", kFailingRead, kFailedRead},
                      LargeCase{"MatchFailedRead", "match", kFailingRead, kFailedRead}),
    testing_support::CaseName());

}  // namespace
}  // namespace problems_test
