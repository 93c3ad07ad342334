// coverchk run as a program: given the bytes of "lazy.in" and "lazy.out"
// in a fresh directory, its one output line (bytes, CR LF included) and
// its exit code.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "tests/support/case_name.h"
#include "tests/support/run_checker.h"

namespace {

using testing_support::PrintTo;
using namespace std::string_literals;
using testing_support::Dos;
using testing_support::Entry;
using testing_support::RunChecker;
using testing_support::RunResult;

// Each constant is the program's whole output, compared byte for byte. The exit codes in the table
// go with them: 1 for Correct, 103 when the answer file can't be opened, 101 for the two messages
// about the input file, and 102 for the rest.
const std::string kCantOpenInput = "Cant open input file!\r\n";
const std::string kIncorrectInput = "Incorrect input file!\r\n";
// Expected only once the input has been read and accepted: the short table "2 3\n1 0" without an
// answer file gives kIncorrectInput instead.
const std::string kCantOpenOutput = "Cant open output file!\r\n";
const std::string kIntegerExpected = "Integer number expected!\r\n";
// The count is compared before any course is read, so an answer of just "3" for two courses gives
// this and not kIntegerExpected.
const std::string kTooManyCourses = "Incorrect solution (N > C)\r\n";
// Each course is judged as it is read: for three courses, "3\n4" fails at the 4 before the two
// missing numbers are noticed.
const std::string kBadCourse = "Incorrect course number!\r\n";
// Only a value of 1 satisfies a requirement. 2 and -1 do not, while 65537 does, as it wraps to
// 65537 - 65536 = 1.
const std::string kNotFulfilled = "Requirement not fullfilled!\r\n";
const std::string kCorrect = "Correct!\r\n";

// Two courses, three requirements: course 1 gives 1 and 3, course 2 gives
// 2 and 3.
const std::string kPairInput = "2 3\n1 0 1\n0 1 1\n";
// Three courses, two requirements: course 1 alone covers both.
const std::string kTrioInput = "3 2\n1 1\n0 1\n1 0\n";

// The bytes are a std::string, so a case can hold a NUL by using an s literal; a plain literal
// would be cut off there.
Entry In(std::string bytes) {
  return Entry{"lazy.in", std::move(bytes)};
}
Entry Out(std::string bytes) {
  return Entry{"lazy.out", std::move(bytes)};
}
Entry File(std::string name, std::string bytes) {
  return Entry{std::move(name), std::move(bytes)};
}
Entry Directory(std::string name) {
  return Entry{std::move(name), "", Entry::Kind::kDirectory};
}
// Opening a FIFO for reading normally waits for a writer, and none comes here, so the expected
// message also shows that the program does not hang on it.
Entry Fifo(std::string name) {
  return Entry{std::move(name), "", Entry::Kind::kFifo};
}
Entry Symlink(std::string name, std::string target) {
  return Entry{std::move(name), std::move(target), Entry::Kind::kSymlink};
}

// "count first ... last": an answer naming the courses first to last.
std::string Courses(int first, int last) {
  std::string text = std::to_string(last - first + 1) + "\n";
  for (int course = first; course <= last; ++course) {
    text += std::to_string(course) + " ";
  }
  return text;
}

// "C R" and then C rows of R values, every value `value`.
std::string Uniform(int courses, int requirements, const std::string& value) {
  // Uniform(2, 3, "1") gives "2 3\n1 1 1 \n1 1 1 \n". The cases use it to go one past the limits
  // of 200 courses and 100 requirements, and to sit right on the second.
  std::string text = std::to_string(courses) + " " + std::to_string(requirements) + "\n";
  for (int i = 0; i < courses; ++i) {
    for (int j = 0; j < requirements; ++j) {
      text += value + " ";
    }
    text += "\n";
  }
  return text;
}

// The largest table: course i (from 1) satisfies requirement (i-1) mod 100
// + 1 only, except course 200, which satisfies all. `missing` values are
// left off the end.
std::string FullSize(int missing = 0) {
  std::string text = "200 100\n";
  // Counts the values still to write. FullSize(1) writes 19999 of 20000, so only course 200's last
  // value is absent.
  int left = 200 * 100 - missing;
  for (int i = 0; i < 200; ++i) {
    for (int j = 0; j < 100 && left > 0; ++j, --left) {
      // i counts from 0, so 199 is course 200. Courses 1 and 101 both satisfy requirement 1;
      // courses 1 to 100 together cover everything, and 1 to 99 leave requirement 100 open.
      text += (i == 199 || j == i % 100) ? "1 " : "0 ";
    }
    text += "\n";
  }
  return text;
}

// The exit code alone can't tell the verdicts apart, as 102 goes with several messages, so a row
// states both. stdout_mode has a default and comes last, so rows that read through a pipe leave it
// out.
struct Case {
  std::string name;
  std::vector<Entry> entries;
  std::string output;
  int exit_code;
  testing_support::Stdout stdout_mode = testing_support::Stdout::kPipe;
};

// Some rows hold two faults at once, to fix which is reported first. On names, the exact name is
// preferred, and otherwise the first match in byte order, where capitals come before small
// letters, so LAZY.IN is taken before Lazy.in. That choice is final: if the chosen file is empty
// or a directory, the other one is not tried.
std::vector<Case> Cases() {
  // Numbers are reduced modulo 65536 to a signed value, so 40000 becomes 40000 - 65536 = -25536. A
  // number ends at the digit that takes it past 4294967295 and counts as -1, or as 0 after a
  // minus; the digits left start the next number. So 42949672961 is read as -1 and then 1, and a
  // hundred nines are ten numbers of ten digits. Literals are split after \x1a or \0 when a digit
  // follows, because the escape would take that digit in.
  std::vector<Case> cases = {
      // The main paths.
      {"Correct", {In(kPairInput), Out("2\n1 2\n")}, kCorrect, 1},
      // Standard output redirected to a file gets the line.
      {"CorrectIntoARegularFile",
       {In(kPairInput), Out("2\n1 2\n")},
       kCorrect,
       1,
       testing_support::Stdout::kRegularFile},
      {"OneCourseMissesARequirement", {In(kPairInput), Out("1\n1\n")}, kNotFulfilled, 102},
      {"SingleCourseCovers", {In(kTrioInput), Out("1\n1\n")}, kCorrect, 1},
      {"RepeatedCourse", {In(kTrioInput), Out("2\n1 1\n")}, kCorrect, 1},
      {"MoreCoursesThanNeeded", {In(kTrioInput), Out("3\n3 2 1\n")}, kCorrect, 1},
      {"DosLineEnds", {In(Dos(kPairInput)), Out(Dos("2\n1 2\n"))}, kCorrect, 1},
      {"EmptyTables", {In("0 0"), Out("0")}, kCorrect, 1},

      // Opening the files.
      {"InputMissing", {Out("2\n1 2\n")}, kCantOpenInput, 101},
      {"NothingThere", {}, kCantOpenInput, 101},
      {"InputIsDirectory", {Directory("lazy.in"), Out("0")}, kCantOpenInput, 101},
      {"InputIsFifo", {Fifo("lazy.in"), Out("0")}, kCantOpenInput, 101},
      {"InputIsDanglingLink", {Symlink("lazy.in", "nowhere"), Out("0")}, kCantOpenInput, 101},
      {"InputLinksToDirectory",
       {Directory("real"), Symlink("lazy.in", "real"), Out("0")},
       kCantOpenInput,
       101},
      {"InputLinksToFile",
       {File("real", kPairInput), Symlink("lazy.in", "real"), Out("2 1 2")},
       kCorrect,
       1},
      {"OutputMissing", {In(kPairInput)}, kCantOpenOutput, 103},
      {"OutputIsDirectory", {In(kPairInput), Directory("lazy.out")}, kCantOpenOutput, 103},
      {"OutputIsFifo", {In(kPairInput), Fifo("lazy.out")}, kCantOpenOutput, 103},
      {"BadInputBeforeMissingOutput", {In("2 3\n1 0")}, kIncorrectInput, 101},
      {"UpperCaseNames", {File("LAZY.IN", kPairInput), File("LAZY.OUT", "2 1 2")}, kCorrect, 1},
      {"MixedCaseNames",
       {File("Lazy.In", kPairInput), File("lazy.OUT", "1 1")},
       kNotFulfilled,
       102},
      {"ExactNameWins", {In(""), File("LAZY.IN", kPairInput), Out("2 1 2")}, kIncorrectInput, 101},
      {"FirstInByteOrderWins",
       {File("LAZY.IN", kPairInput), File("Lazy.in", ""), Out("2 1 2")},
       kCorrect,
       1},
      {"FirstInByteOrderWinsEvenIfBad",
       {File("LAZY.IN", ""), File("Lazy.in", kPairInput), Out("2 1 2")},
       kIncorrectInput,
       101},
      {"FirstInByteOrderIsDirectory",
       {Directory("LAZY.IN"), File("lazy.IN", kPairInput), Out("2 1 2")},
       kCantOpenInput,
       101},

      // "lazy.in".
      {"InputEmpty", {In(""), Out("0")}, kIncorrectInput, 101},
      {"InputOnlyOneCount", {In("2"), Out("0")}, kIncorrectInput, 101},
      {"InputTableShort", {In("2 3\n1 0 1\n0 1\n"), Out("2 1 2")}, kIncorrectInput, 101},
      {"InputLetterInTable", {In("2 3\n1 0 x\n0 1 1\n"), Out("2 1 2")}, kIncorrectInput, 101},
      {"InputExtraAfterTable", {In(kPairInput + "7 8 junk\x01"), Out("2 1 2")}, kCorrect, 1},
      {"ValueTwoIsNotSatisfied", {In("1 1\n2"), Out("1 1")}, kNotFulfilled, 102},
      {"ValueMinusOneIsNotSatisfied", {In("1 1\n-1"), Out("1 1")}, kNotFulfilled, 102},
      {"Value65537IsOne", {In("1 1\n65537"), Out("1 1")}, kCorrect, 1},
      {"ValueMinus65535IsOne", {In("1 1\n-65535"), Out("1 1")}, kCorrect, 1},
      {"NegativeRequirementsReadNoTable", {In("2 -1"), Out("2 1 2")}, kCorrect, 1},
      {"NegativeCoursesReadNoTable", {In("-1 3"), Out("-1")}, kNotFulfilled, 102},
      {"CountsGluedBySign", {In("3-4"), Out("3 1 2 3")}, kCorrect, 1},

      // "lazy.out".
      {"OutputEmpty", {In(kPairInput), Out("")}, kIntegerExpected, 102},
      {"OutputOnlyBlanks", {In(kPairInput), Out(" \n\t ")}, kIntegerExpected, 102},
      {"OutputTooFewCourses", {In(kTrioInput), Out("3\n1 2\n")}, kIntegerExpected, 102},
      {"CountAboveCoursesWithoutNumbers", {In(kPairInput), Out("3")}, kTooManyCourses, 102},
      {"CountOneAboveCourses", {In(kTrioInput), Out("4\n1 2 3 1")}, kTooManyCourses, 102},
      {"CountEqualsCourses", {In(kPairInput), Out("2 2 1")}, kCorrect, 1},
      {"CourseZero", {In(kPairInput), Out("2\n0 1")}, kBadCourse, 102},
      {"CourseAboveCount", {In(kPairInput), Out("2\n3 1")}, kBadCourse, 102},
      {"CourseNegative", {In(kPairInput), Out("1\n-1")}, kBadCourse, 102},
      {"CourseMinusZero", {In(kPairInput), Out("1\n-0")}, kBadCourse, 102},
      {"BadCourseBeforeMissingOnes", {In(kTrioInput), Out("3\n4")}, kBadCourse, 102},
      {"Course65537IsOne", {In(kTrioInput), Out("1\n65537")}, kCorrect, 1},
      {"CourseMinus65535IsOne", {In(kTrioInput), Out("1\n-65535")}, kCorrect, 1},
      {"ZeroCoursesLeaveRequirements", {In(kPairInput), Out("0")}, kNotFulfilled, 102},
      {"NegativeCountReadsNothing", {In(kPairInput), Out("-5 x")}, kNotFulfilled, 102},
      {"ZeroCoursesNoRequirements", {In("2 0"), Out("0")}, kCorrect, 1},
      {"NegativeCountNoRequirements", {In("0 -3"), Out("-3")}, kCorrect, 1},
      {"ZeroCountAboveNegativeCourses", {In("-1 3"), Out("0")}, kTooManyCourses, 102},
      {"LetterAfterLastNumber", {In(kPairInput), Out("2\n2 1x")}, kCorrect, 1},
      {"ExtraNumbersIgnored", {In(kPairInput), Out("2\n1 2 3 -4 junk")}, kCorrect, 1},

      // Blanks and signs.
      {"OtherBlanks", {In("2\t3\v1\f0 1\n0\t1 1"), Out("2\f1\v2")}, kCorrect, 1},
      {"PlusSigns", {In(kPairInput), Out("+2 +1 +2")}, kCorrect, 1},
      {"SignStartsNextNumber", {In(kPairInput), Out("2\n1+2")}, kCorrect, 1},
      {"MinusStartsNextNumber", {In(kPairInput), Out("2\n1-2")}, kBadCourse, 102},
      {"SignThenBlank", {In(kPairInput), Out("1\n- 1")}, kIntegerExpected, 102},
      {"PlusThenBlank", {In(kPairInput), Out("+ 2 1 2")}, kIntegerExpected, 102},
      {"DoubleSign", {In(kPairInput), Out("2\n--1 2")}, kIntegerExpected, 102},
      {"MixedSigns", {In(kPairInput), Out("2\n+-1 2")}, kIntegerExpected, 102},
      {"SignAtEnd", {In(kPairInput), Out("2\n1 -")}, kIntegerExpected, 102},
      {"NulBeforeNumber",
       {In(kPairInput), Out("\0"s
                            "2 1 2")},
       kIntegerExpected,
       102},
      {"NulBetweenNumbers", {In(kPairInput), Out("2 1\0 2"s)}, kIntegerExpected, 102},
      {"NulAfterNeededNumbers", {In(kPairInput), Out("2 1 2\0"s)}, kCorrect, 1},
      {"NulInTable", {In("2 3\n1 0 1\n0 1\0 1"s), Out("2 1 2")}, kIncorrectInput, 101},

      // Carriage returns vanish, also inside a number.
      {"CarriageReturnInsideNumber", {In(kPairInput), Out("1\r2")}, kTooManyCourses, 102},
      {"CarriageReturnAfterSign", {In(kPairInput), Out("2\n+\r1 2")}, kCorrect, 1},
      {"CarriageReturnOnlyAnswer", {In(kPairInput), Out("2\r1\r2\r")}, kTooManyCourses, 102},
      {"CarriageReturnOnlyInput", {In("2 3\r1 0 1\r0 1 1\r"), Out("2 1 2")}, kIncorrectInput, 101},
      {"CarriageReturnsAroundBlanks",
       {In("2 3 \r1 0 1 \r0 1 1 \r"), Out("2 \r\r1 2")},
       kCorrect,
       1},
      {"LineFeedOnly", {In("2\n3\n1\n0\n1\n0\n1\n1\n"), Out("2\n1\n2\n")}, kCorrect, 1},

      // Ctrl-Z ends a file.
      {"CtrlZBeforeLastCourse", {In(kPairInput), Out("2\n1\x1a 2")}, kIntegerExpected, 102},
      {"CtrlZInsideCount",
       {In(kPairInput), Out("1\x1a"
                            "2")},
       kIntegerExpected,
       102},
      {"CtrlZAtStart",
       {In(kPairInput), Out("\x1a"
                            "2 1 2")},
       kIntegerExpected,
       102},
      {"CtrlZAfterLastCourse", {In(kPairInput), Out("2\n1 2\x1a junk")}, kCorrect, 1},
      {"CtrlZBeforeLastValue", {In("2 3\n1 0 1\n0 1\x1a 1"), Out("2 1 2")}, kIncorrectInput, 101},
      {"CtrlZAfterTableOnly", {In(kPairInput + "\x1a"), Out("2 1 2")}, kCorrect, 1},

      // Values wrap modulo 65536.
      {"CoursesWrapNegative", {In("40000 0"), Out("0")}, kTooManyCourses, 102},
      {"CoursesWrapToTwo", {In("65538 3\n1 0 1\n0 1 1"), Out("2 1 2")}, kCorrect, 1},
      {"CountWrapsToZero", {In(kPairInput), Out("65536")}, kNotFulfilled, 102},
      {"CountWrapsToTwo", {In(kPairInput), Out("65538 1 2")}, kCorrect, 1},
      {"CourseWrapsNegative", {In(kPairInput), Out("1 40000")}, kBadCourse, 102},
      {"LeadingZerosNeverOverflow",
       {In(kPairInput), Out("2 1 " + std::string(300, '0') + "2")},
       kCorrect,
       1},

      // A magnitude passing 4294967295 stops at the digit that passes it.
      {"LargestMagnitudeWraps", {In("-4294967295 0"), Out("1 1")}, kCorrect, 1},
      {"PositiveOverflowIsMinusOne", {In("42949672960"), Out("0")}, kTooManyCourses, 102},
      {"NegativeOverflowIsZero", {In("-42949672960"), Out("0")}, kCorrect, 1},
      {"DigitsAfterOverflowAreNextNumber", {In("2 1\n42949672961"), Out("1 2")}, kCorrect, 1},
      {"OverflowValueDoesNotSatisfy", {In("2 1\n42949672961"), Out("1 1")}, kNotFulfilled, 102},
      {"NegativeOverflowSplitsToo", {In("2 1\n-42949672961"), Out("1 2")}, kCorrect, 1},
      {"HundredNinesAreTenNumbers",
       {In("1 10\n" + std::string(100, '9')), Out("0")},
       kNotFulfilled,
       102},
      {"HundredNinesAreNotElevenNumbers",
       {In("1 11\n" + std::string(100, '9')), Out("0")},
       kIncorrectInput,
       101},
      {"OverflowingCourse", {In(kPairInput), Out("1 4294967296")}, kBadCourse, 102},

      // The sizes of the tables.
      {"FullSizeLastCourse", {In(FullSize()), Out("1 200")}, kCorrect, 1},
      {"FullSizeFirstHundred", {In(FullSize()), Out(Courses(1, 100))}, kCorrect, 1},
      {"FullSizeLastRequirementMissed", {In(FullSize()), Out(Courses(1, 99))}, kNotFulfilled, 102},
      {"FullSizeCourseAboveCount", {In(FullSize()), Out("1 201")}, kBadCourse, 102},
      {"FullSizeOneValueShort", {In(FullSize(1)), Out("1 200")}, kIncorrectInput, 101},
      {"CoursesAboveLimit", {In(Uniform(201, 1, "1")), Out("1 1")}, kIncorrectInput, 101},
      {"RequirementsAboveLimit", {In(Uniform(1, 101, "1")), Out("1 1")}, kIncorrectInput, 101},
      {"CoursesAboveLimitWithoutTable", {In("201 0"), Out("0")}, kIncorrectInput, 101},
      {"RequirementsAboveLimitWithoutTable", {In("0 101"), Out("0")}, kIncorrectInput, 101},
      {"CoursesAtLimitNoRequirements", {In("200 0"), Out("1 200")}, kCorrect, 1},
      {"RequirementsAtLimitAllCovered", {In(Uniform(1, 100, "1")), Out("1 1")}, kCorrect, 1},
  };

  // Control bytes and high bytes other than space, 9 to 12 and CR are no
  // blanks.
  for (unsigned char byte : {0x01, 0x08, 0x0e, 0x1b, 0x1f, 0x7f, 0x85, 0xa0, 0xff}) {
    char name[32];
    std::snprintf(name, sizeof name, "Byte%02XIsNoBlank", byte);
    // The second course is needed where the byte stands, so a number is expected and not found.
    // Were the byte a blank, the answer would read 2 1 2 and be correct.
    cases.push_back({name,
                     {In(kPairInput), Out("2 1" + std::string(1, char(byte)) + "2")},
                     kIntegerExpected,
                     102});
  }

  // The file is read in pieces; a number, its sign and a CR inside it may
  // sit on any side of a piece's end.
  constexpr int kBuffer = static_cast<int>(platform::kReadBufferSize);
  for (int size : {512, 1024, 4096, 8192, 65536, kBuffer, 2 * kBuffer}) {
    // "+6\r5538" takes 7 bytes from offset pad. At pad = size - 6 only the 8 lies past the piece's
    // end, at size - 1 only the sign lies before it, and at size + 1 the number starts one byte
    // into the next piece.
    for (int pad = size - 6; pad <= size + 1; ++pad) {
      // The CR vanishes and 65538 wraps to 2, so the answer is 2 1 2. A number broken at the end
      // of a piece would give another count, such as 6553, and with it kTooManyCourses.
      cases.push_back({"SplitNumberAt" + std::to_string(pad),
                       {In(kPairInput), Out(std::string(pad, ' ') + "+6\r5538 1\r 2")},
                       kCorrect,
                       1});
    }
  }
  for (int size : {4096, kBuffer}) {
    // Ctrl-Z stands at offset pad + 3: at size - 4 it is the last byte of a piece, and at size - 3
    // the first byte of the next.
    for (int pad = size - 4; pad <= size; ++pad) {
      // The 2 after Ctrl-Z must stay unread, even when it arrives in a later piece; if it were
      // read, the verdict would be kCorrect.
      cases.push_back({"CtrlZAt" + std::to_string(pad),
                       {In(kPairInput), Out(std::string(pad, '\n') + "2 1\x1a 2")},
                       kIntegerExpected,
                       102});
    }
  }
  return cases;
}

class CoverChkEndToEnd : public testing::TestWithParam<Case> {};

TEST_P(CoverChkEndToEnd, PrintsVerdictAndExitCode) {
  const Case& c = GetParam();
  RunResult result = RunChecker(COVERCHK_BINARY, c.entries, {c.stdout_mode});
  // A killed run stops the test here, since its output and exit code say nothing about the
  // verdict.
  ASSERT_FALSE(result.timed_out);
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.output, c.output);
  EXPECT_EQ(result.exit_code, c.exit_code);
}

// Each row becomes a test of its own, so one failing case doesn't hide the rest.
INSTANTIATE_TEST_SUITE_P(Cases, CoverChkEndToEnd, testing::ValuesIn(Cases()),
                         testing_support::CaseName());

// A failed write to standard output changes nothing: the verdict is still
// the exit code, and no signal ends the process.
TEST(CoverChkOutput, ExitCodeSurvivesUnwritableOutput) {
  using testing_support::Stdout;
  // The three fail in different ways: a closed descriptor gives EBADF, /dev/full gives ENOSPC, and
  // a pipe without a reader raises SIGPIPE, whose default action would end the program. The output
  // is not compared, as none can arrive.
  for (Stdout mode : {Stdout::kClosed, Stdout::kDevFull, Stdout::kBrokenPipe}) {
    RunResult correct = RunChecker(COVERCHK_BINARY, {In(kPairInput), Out("2 1 2")}, {mode});
    EXPECT_EQ(correct.signal, 0);
    EXPECT_EQ(correct.exit_code, 1);
    // Course 1 leaves requirement 2 open. A second verdict shows that the exit code still follows
    // the answer and isn't just what any failed write gives.
    RunResult wrong = RunChecker(COVERCHK_BINARY, {In(kPairInput), Out("1 1")}, {mode});
    EXPECT_EQ(wrong.signal, 0);
    EXPECT_EQ(wrong.exit_code, 102);
  }
}

// A file of 100 MiB is read in pieces: the run needs no memory in
// proportion to it. The file lives outside the run's directory and is
// reached through a link, so this process never holds it.
TEST(CoverChkLargeFile, HundredMebibytesOfBlanksInBoundedMemory) {
  namespace fs = std::filesystem;
  fs::path big = fs::temp_directory_path() / ("coverchk-big-" + std::to_string(getpid()));
  {
    // The inner scope closes the stream before the checker runs, so the buffered end of the text
    // is in the file by then.
    std::ofstream file(big, std::ios::binary);
    // The blanks go between the counts and the table, so all 100 MiB must be passed over before
    // the first value.
    file << "2 3";
    const std::string blanks(1 << 20, ' ');
    for (int mebibyte = 0; mebibyte < 100; ++mebibyte) {
      file << blanks;
    }
    file << "1 0 1\n0 1 1\n";
    // A write that failed, on a full disk for example, is reported here instead of as a wrong
    // verdict.
    ASSERT_TRUE(file.good());
  }
  RunResult result = RunChecker(COVERCHK_BINARY, {Symlink("lazy.in", big.string()), Out("2 1 2")},
                                {.measure_peak_memory = true});
  fs::remove(big);
  EXPECT_EQ(result.output, kCorrect);
  EXPECT_EQ(result.exit_code, 1);
  // The peak is in KiB, so the limit is 32 MiB, less than a third of the file.
  EXPECT_LT(result.peak_memory_kb, 32 * 1024);
}

}  // namespace
