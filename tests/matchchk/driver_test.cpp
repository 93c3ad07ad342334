// The driver at every end that the readers reach: whole reports
// and exit codes end to end, and a failing standard output in process and
// on the real binary.
#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "tests/matchchk/reading_fixtures.h"
#include "tests/support/case_name.h"
#include "tests/support/run_checker.h"

namespace {

using reading_test::InProcessRun;
using reading_test::kAnswerHead;
using reading_test::kInputHead;
using reading_test::kIoError;
using reading_test::kNotAccepted;
using testing_support::Dos;
using testing_support::Entry;
using testing_support::PrintTo;

const std::string kWorked = Dos("2\nAB\nD\n2\nA\nBD\n");
const std::string kWorkedAnswer = Dos("3\nAB+D\nA+BD\n");
const std::string kAcceptedThree = kAnswerHead + Dos("The length of solution: 3\n"
                                                     "Verifying the solution...\n"
                                                     "Solving the task...\n"
                                                     "Tester's solution's length: 3\n"
                                                     "RESULT: Solution ACCPETED!\n");

struct End {
  const char* name;
  std::vector<Entry> entries;
  std::string report;
  int exit_code;
  testing_support::Stdout stdout_mode = testing_support::Stdout::kPipe;
};

const std::vector<End> kEnds = {
    // The ends a judge sees most: the exact reports.
    {"MissingMatchIn", {{"MATCH.OUT", kWorkedAnswer}}, kInputHead + kIoError, 101},
    {"MissingMatchOut", {{"match.in", kWorked}}, kAnswerHead + kIoError, 103},
    // "match.in" is read first, and its fault ends the run there.
    {"NeitherFile", {}, kInputHead + kIoError, 101},
    {"BadCountAndNoAnswer",
     {{"match.in", Dos("101\n")}},
     kInputHead + "ERROR: The size of collection is wrong!\r\n",
     101},
    {"InvalidCount",
     {{"match.in", Dos("1O\nA\n0\n")}, {"MATCH.OUT", kWorkedAnswer}},
     kInputHead + kIoError,
     101},
    {"WrongCharacter",
     {{"match.in", Dos("2\nAB\nd\n2\nA\nBD\n")}, {"MATCH.OUT", kWorkedAnswer}},
     kInputHead + "ERROR: Wrong character in input!\r\n",
     101},
    // One answer-file fault of each kind; answer_file_test.cpp has them all.
    {"AnswerContentFault",
     {{"match.in", kWorked}, {"MATCH.OUT", Dos("3\nAB+D\nA+B\n")}},
     kAnswerHead + "ERROR: String in representation does not exist!\r\n" + kNotAccepted,
     102},
    {"AnswerLengthFault",
     {{"match.in", kWorked}, {"MATCH.OUT", ""}},
     kAnswerHead + "ERROR: Wrong length of shortest string!\r\n" + kNotAccepted,
     102},
    {"ZeroWithTrailingBlanks",
     {{"match.in", Dos("1\nA\n1\nB\n")}, {"MATCH.OUT", "0\r\n \t\r\n\n "}},
     kAnswerHead + Dos("The length of solution: 0\n"
                       "Solving the task...\n"
                       "Tester's solution's length: 0\n"
                       "RESULT: Solution ACCPETED!\n"),
     0},
    {"EmptyMatchIn",
     {{"match.in", ""}, {"MATCH.OUT", "0"}},
     kAnswerHead + Dos("The length of solution: 0\n"
                       "Solving the task...\n"
                       "Tester's solution's length: 0\n"
                       "RESULT: Solution ACCPETED!\n"),
     0},
    {"Accepted", {{"match.in", kWorked}, {"MATCH.OUT", kWorkedAnswer}}, kAcceptedThree, 0},
    // Names on disk in another case are found.
    {"NamesInOtherCase", {{"MATCH.IN", kWorked}, {"match.out", kWorkedAnswer}}, kAcceptedThree, 0},
    // Standard output redirected to a file gets the whole report.
    {"AcceptedIntoARegularFile",
     {{"match.in", kWorked}, {"MATCH.OUT", kWorkedAnswer}},
     kAcceptedThree,
     0,
     testing_support::Stdout::kRegularFile},
};

class DriverEnd : public testing::TestWithParam<End> {};

TEST_P(DriverEnd, ReportsAndExits) {
  const End& e = GetParam();
  const testing_support::RunResult result =
      testing_support::RunChecker(MATCHCHK_BINARY, e.entries, {e.stdout_mode});
  EXPECT_EQ(result.output, e.report);
  EXPECT_EQ(result.exit_code, e.exit_code);
  EXPECT_EQ(result.signal, 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, DriverEnd, testing::ValuesIn(kEnds), testing_support::CaseName());

// Standard output that fails from a given byte of the report on. The failure
// is pending like a failed read: the next TakeIoStatus of a reader takes it
// as its own, so a report broken before "match.in" was read ends as a bad
// input (101), one broken before "MATCH.OUT" was opened as an unopened answer
// (103); later on, the run goes to its verdict with the rest of the report
// lost.
struct BrokenOutput {
  const char* name;
  std::string answer;
  std::size_t fails_from;
  int exit_code;
};

class DriverBrokenOutput : public testing::TestWithParam<BrokenOutput> {};

TEST_P(DriverBrokenOutput, KeepsWhatWasWrittenAndEndsWithItsCode) {
  const BrokenOutput& b = GetParam();
  InProcessRun run(platform::Heap::kProgramCapacity, b.fails_from);
  run.files.Add("match.in", kWorked);
  run.files.Add("MATCH.OUT", b.answer);
  EXPECT_EQ(run.Run(), b.exit_code);
  // What the same run writes to a sound output, cut at the failing byte.
  InProcessRun sound;
  sound.files.Add("match.in", kWorked);
  sound.files.Add("MATCH.OUT", b.answer);
  sound.Run();
  EXPECT_EQ(run.output.text(), sound.output.text().substr(0, b.fails_from));
}

const std::size_t kSeparator = 58;
const std::size_t kInputLine = kSeparator + 23;   // end of "Reading input file..."
const std::size_t kOutputLine = kInputLine + 24;  // end of "Reading output file..."

INSTANTIATE_TEST_SUITE_P(
    Positions, DriverBrokenOutput,
    testing::Values(BrokenOutput{"FirstByte", kWorkedAnswer, 0, 101},
                    BrokenOutput{"InSeparator", kWorkedAnswer, 30, 101},
                    BrokenOutput{"InInputLine", kWorkedAnswer, kSeparator + 5, 101},
                    BrokenOutput{"InputLineEnd", kWorkedAnswer, kInputLine - 1, 101},
                    BrokenOutput{"OutputLine", kWorkedAnswer, kInputLine, 103},
                    BrokenOutput{"OutputLineEnd", kWorkedAnswer, kOutputLine - 2, 103},
                    BrokenOutput{"LengthLine", kWorkedAnswer, kOutputLine, 0},
                    BrokenOutput{"LastByte", kWorkedAnswer, kAcceptedThree.size() - 1, 0},
                    BrokenOutput{"AnswerMessage", "x", kOutputLine + 3, 102},
                    BrokenOutput{"Nowhere", kWorkedAnswer, 1000, 0}),
    testing_support::CaseName());

TEST(DriverBrokenOutput, RealStandardOutputFailsWithoutASignal) {
  using testing_support::Stdout;
  for (Stdout mode : {Stdout::kClosed, Stdout::kDevFull, Stdout::kBrokenPipe}) {
    testing_support::RunOptions options;
    options.stdout_mode = mode;
    const testing_support::RunResult result = testing_support::RunChecker(
        MATCHCHK_BINARY, {{"match.in", kWorked}, {"MATCH.OUT", kWorkedAnswer}}, options);
    EXPECT_EQ(result.signal, 0) << static_cast<int>(mode);
    EXPECT_EQ(result.exit_code, 101) << static_cast<int>(mode);
    EXPECT_FALSE(result.timed_out);
  }
}

TEST(DriverState, StartsEmptyAndKeepsWhatTheReadersFilled) {
  InProcessRun run;
  EXPECT_EQ(run.state.Collection1.Count, 0);
  EXPECT_EQ(run.state.Collection1.Strings, nullptr);
  EXPECT_EQ(run.state.ReportedLength, 0);
  EXPECT_EQ(run.state.Answer1.Entries, nullptr);
  EXPECT_EQ(run.state.AnswerOutcome, matchchk::AnswerReadOutcome::kAccepted);
  EXPECT_EQ(run.state.TesterLength, 0);
  run.files.Add("match.in", kWorked);
  run.files.Add("MATCH.OUT", kWorkedAnswer);
  EXPECT_EQ(run.Run(), 0);
  EXPECT_EQ(run.output.text(), kAcceptedThree);
  EXPECT_EQ(run.state.Collection1.Count, 2);
  EXPECT_EQ(run.state.Collection2.Count, 2);
  EXPECT_EQ(run.state.ReportedLength, 3);
  EXPECT_EQ(run.state.Answer1.Count, 2);
  EXPECT_EQ(run.state.Answer2.Count, 2);
  EXPECT_EQ(run.state.TesterLength, 3);
  EXPECT_EQ(run.files.close_count("match.in"), 1);
  EXPECT_EQ(run.files.close_count("MATCH.OUT"), 0);
}

}  // namespace
