/*
 * Runs the matchchk binary as a separate process, once per table row, and checks the complete
 * report, the exit code and the signal. A row supplies the bytes of the two files and the report
 * expected after the shared header. The rows fix the order of the stages: an answer of 0 skips the
 * verifying line and goes straight to solving, while an answer that fails verification is rejected
 * before the solving line appears. The exit codes expected are 0 for accepted, 102 for rejected
 * and 101 when the solver's own result is contradicted.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_name.h"
#include "tests/support/run_checker.h"

namespace {

using testing_support::Dos;
using testing_support::PrintTo;

// Expected in front of the report in every row, rejected answers included, so the test body adds
// it once and the rows leave it out.
const std::string kHeader =
    Dos("--------------------------------------------------------\n"
        "Reading input file...\n"
        "Reading output file...\n");

// Collection 1: AB, D. Collection 2: A, BD. The optimum is 3 (ABD).
const std::string kWorkedInput = Dos("2\nAB\nD\n2\nA\nBD\n");
// Collection 1 holds an empty string, so the optimum is 0 although A is
// written by both.
const std::string kEmptyStringInput = Dos("2\n\nA\n1\nA\n");

// Rows fill this by position, so a new field in the middle or a swap of the three strings would
// shift the meaning of all rows.
struct Case {
  const char* name;
  std::string input;
  std::string answer;
  std::string report;  // after the header
  int exit_code;
};

class VerdictTest : public testing::TestWithParam<Case> {};

TEST_P(VerdictTest, ReportsAndExits) {
  const Case& c = GetParam();
  const testing_support::RunResult result = testing_support::RunChecker(
      MATCHCHK_BINARY, {{"match.in", c.input}, {"MATCH.OUT", c.answer}});

  // Whole-text equality also catches an extra, missing or reordered line, such as solving that
  // starts after a failed verification. These are EXPECT checks, so a wrong report doesn't hide a
  // wrong exit code.
  EXPECT_EQ(result.output, kHeader + c.report);
  EXPECT_EQ(result.exit_code, c.exit_code);
  EXPECT_EQ(result.signal, 0);
}

// The rejected rows on the worked input differ in which check stops them. LengthDiffers claims 4
// while AB+D spells 3 letters, so the length error comes first. SecondSpellsMore claims 3, which
// fits AB+D, so the four letters of A+BD+A surface as a mismatch instead. AboveTheOptimum spells
// ABDABD both ways and passes verification; it fails only when 6 meets the solver's 3. GoogleTest
// needs the generated case names to be unique.
INSTANTIATE_TEST_SUITE_P(
    Verdicts, VerdictTest,
    testing::Values(
        Case{"Accepted", kWorkedInput, Dos("3\nAB+D\nA+BD\n"),
             Dos("The length of solution: 3\n"
                 "Verifying the solution...\n"
                 "Solving the task...\n"
                 "Tester's solution's length: 3\n"
                 "RESULT: Solution ACCPETED!\n"),
             0},
        // Only the lengths are compared: another writing of another string.
        Case{"AcceptedOtherWriting", Dos("3\nAB\nD\nABD\n2\nA\nBD\n"), Dos("3\nABD\nA+BD\n"),
             Dos("The length of solution: 3\n"
                 "Verifying the solution...\n"
                 "Solving the task...\n"
                 "Tester's solution's length: 3\n"
                 "RESULT: Solution ACCPETED!\n"),
             0},
        Case{"ZeroAgainstZero", Dos("1\nA\n1\nB\n"), Dos("0\n"),
             Dos("The length of solution: 0\n"
                 "Solving the task...\n"
                 "Tester's solution's length: 0\n"
                 "RESULT: Solution ACCPETED!\n"),
             0},
        Case{"ZeroAgainstEmptyCollection", Dos("0\n2\nA\nB\n"), "0",
             Dos("The length of solution: 0\n"
                 "Solving the task...\n"
                 "Tester's solution's length: 0\n"
                 "RESULT: Solution ACCPETED!\n"),
             0},
        Case{"ZeroAgainstEmptyString", kEmptyStringInput, Dos("0\n"),
             Dos("The length of solution: 0\n"
                 "Solving the task...\n"
                 "Tester's solution's length: 0\n"
                 "RESULT: Solution ACCPETED!\n"),
             0},
        Case{"ZeroWhileACommonStringExists", kWorkedInput, Dos("0\n"),
             Dos("The length of solution: 0\n"
                 "Solving the task...\n"
                 "Tester's solution's length: 3\n"
                 "RESULT: Solution NOT accepted!\n"),
             102},
        Case{"AboveTheOptimum", kWorkedInput, Dos("6\nAB+D+AB+D\nA+BD+A+BD\n"),
             Dos("The length of solution: 6\n"
                 "Verifying the solution...\n"
                 "Solving the task...\n"
                 "Tester's solution's length: 3\n"
                 "RESULT: Solution NOT accepted!\n"),
             102},
        // A verified length while the solver reports 0 proves the solver wrong.
        Case{"NonzeroWhileTheSolverFindsZero", kEmptyStringInput, Dos("1\nA\nA\n"),
             Dos("The length of solution: 1\n"
                 "Verifying the solution...\n"
                 "Solving the task...\n"
                 "Tester's solution's length: 0\n"
                 "ERROR: Solver is incorrect!\n"),
             101},
        Case{"RepresentationsDiffer", kWorkedInput, Dos("3\nAB+D\nA+A\n"),
             Dos("The length of solution: 3\n"
                 "Verifying the solution...\n"
                 "ERROR: Representations do not match!\n"
                 "RESULT: Solution NOT accepted!\n"),
             102},
        Case{"SecondSpellsMore", kWorkedInput, Dos("3\nAB+D\nA+BD+A\n"),
             Dos("The length of solution: 3\n"
                 "Verifying the solution...\n"
                 "ERROR: Representations do not match!\n"
                 "RESULT: Solution NOT accepted!\n"),
             102},
        Case{"LengthDiffers", kWorkedInput, Dos("4\nAB+D\nA+BD\n"),
             Dos("The length of solution: 4\n"
                 "Verifying the solution...\n"
                 "ERROR: Reported length of shortest string found does not match the length "
                 "of representation!\n"
                 "RESULT: Solution NOT accepted!\n"),
             102},
        Case{"NegativeLength", kWorkedInput, Dos("-3\nAB+D\nA+BD\n"),
             Dos("The length of solution: -3\n"
                 "Verifying the solution...\n"
                 "ERROR: Reported length of shortest string found does not match the length "
                 "of representation!\n"
                 "RESULT: Solution NOT accepted!\n"),
             102}),
    testing_support::CaseName());

}  // namespace
