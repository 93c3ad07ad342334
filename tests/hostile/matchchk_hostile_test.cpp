#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matchchk/matchchk.h"
#include "tests/hostile/hostile_case.h"
#include "tests/support/case_name.h"

namespace hostile {
namespace {

using testing_support::Dos;
using testing_support::Entry;
using testing_support::Stdout;

const std::string kSeparator = std::string(matchchk::kSeparatorWidth, '-') + "\r\n";
const std::string kReadingInput = kSeparator + Dos("Reading input file...\n");
const std::string kReadingBoth = kReadingInput + Dos("Reading output file...\n");
const std::string kIoError = Dos("ERROR: I/O error occured!\n");
const std::string kNotAccepted = Dos("RESULT: Solution NOT accepted!\n");

// Collection 1: AB, D. Collection 2: A, BD. The optimum is 3 (ABD).
const Entry kInput{"match.in", Dos("2\nAB\nD\n2\nA\nBD\n")};
const Entry kAnswer{"MATCH.OUT", Dos("3\nAB+D\nA+BD\n")};
// No string of A and B is written by both sides: the optimum is 0.
const Entry kNoMatchInput{"match.in", Dos("1\nA\n1\nB\n")};

// The blanks that may close an answer file, and those ahead of a count.
const std::string kTrailingBlanks = "\t\n\r ";
std::string CountBlanks() {
  std::string blanks;
  for (int c = 0; c <= 32; ++c) {
    if (c != 26)
      blanks += static_cast<char>(c);
  }
  return blanks;
}

std::vector<Case> Cases() {
  // A failed write leaves its code pending, and the first read then takes
  // it for a fault of "match.in": the judge's side, never a verdict.
  std::vector<Case> cases = UnusableSurroundings(
      kInput, kAnswer, 101, {kReadingInput + kIoError, 101}, {kReadingBoth + kIoError, 103});
  // The random bytes of RandomFile begin with F3 5A AD and a Ctrl-Z: the
  // first count's token is no number, and the length text none either.
  cases.push_back({"RandomInput",
                   {RandomFile("match.in", 100 * kMiB), kAnswer},
                   Stdout::kPipe,
                   kReadingInput + kIoError,
                   101,
                   60});
  // Everything up to the first CR, at most 255 bytes, is the length text.
  cases.push_back({"RandomAnswer",
                   {kInput, RandomFile("MATCH.OUT", 100 * kMiB)},
                   Stdout::kPipe,
                   kReadingBoth + Dos("ERROR: Wrong length of shortest string!\n") + kNotAccepted,
                   102,
                   60});
  // Zero bytes are no blanks behind a length: the first of them is trash.
  cases.push_back({"ZeroLengthThenGigabyteHole",
                   {kNoMatchInput, SparseFile("MATCH.OUT", "0\r\n", 1024 * kMiB)},
                   Stdout::kPipe,
                   kReadingBoth + Dos("ERROR: Trash in the end of file!\n") + kNotAccepted,
                   102,
                   60});
  // These are read to their last byte.
  cases.push_back({"ZeroLengthThenRandomBlanks",
                   {kNoMatchInput, RandomFile("MATCH.OUT", 100 * kMiB, kTrailingBlanks, "0\r\n")},
                   Stdout::kPipe,
                   kReadingBoth + Dos("The length of solution: 0\n"
                                      "Solving the task...\n"
                                      "Tester's solution's length: 0\n"
                                      "RESULT: Solution ACCPETED!\n"),
                   0,
                   120});
  cases.push_back({"RandomBlanksBeforeCount",
                   {RandomFile("match.in", 100 * kMiB, CountBlanks(), "", Dos("1\nA\n1\nA\n")),
                    Entry{"MATCH.OUT", Dos("1\nA\nA\n")}},
                   Stdout::kPipe,
                   kReadingBoth + Dos("The length of solution: 1\n"
                                      "Verifying the solution...\n"
                                      "Solving the task...\n"
                                      "Tester's solution's length: 1\n"
                                      "RESULT: Solution ACCPETED!\n"),
                   0,
                   120});
  return cases;
}

class MatchChkHostile : public testing::TestWithParam<Case> {};

TEST_P(MatchChkHostile, EndsWithItsVerdictInBoundedMemory) {
  ExpectOutcome(MATCHCHK_BINARY, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, MatchChkHostile, testing::ValuesIn(Cases()),
                         testing_support::CaseName());

}  // namespace
}  // namespace hostile
