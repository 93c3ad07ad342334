#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/hostile/hostile_case.h"
#include "tests/support/case_name.h"

namespace hostile {
namespace {

using testing_support::Entry;
using testing_support::Stdout;

const std::string kCorrect = "Correct!\r\n";
const std::string kIntegerExpected = "Integer number expected!\r\n";

// Courses 1 and 2 together meet all three requirements.
const Entry kInput{"lazy.in", "2 3\n1 0 1\n0 1 1\n"};
const Entry kAnswer{"lazy.out", "2 1 2"};

std::vector<Case> Cases() {
  // The one line may be lost; the verdict is the exit code all the same.
  std::vector<Case> cases = UnusableSurroundings(
      kInput, kAnswer, 1, {"Cant open input file!\r\n", 101}, {"Cant open output file!\r\n", 103});
  // The random bytes of RandomFile begin with 0xF3: no number.
  cases.push_back({"RandomInput",
                   {RandomFile("lazy.in", 100 * kMiB), kAnswer},
                   Stdout::kPipe,
                   "Incorrect input file!\r\n",
                   101,
                   60});
  cases.push_back({"RandomAnswer",
                   {kInput, RandomFile("lazy.out", 100 * kMiB)},
                   Stdout::kPipe,
                   kIntegerExpected,
                   102,
                   60});
  // A zero byte is no blank between numbers.
  cases.push_back({"CountThenGigabyteHole",
                   {kInput, SparseFile("lazy.out", "2 1", 1024 * kMiB)},
                   Stdout::kPipe,
                   kIntegerExpected,
                   102,
                   60});
  // Read to the last byte: the only table value stands behind the blanks.
  cases.push_back(
      {"RandomBlanksBeforeTableValue",
       {RandomFile("lazy.in", 100 * kMiB, " \t\n\v\f\r", "1 1", "1"), Entry{"lazy.out", "1 1"}},
       Stdout::kPipe,
       kCorrect,
       1,
       120});
  return cases;
}

class CoverChkHostile : public testing::TestWithParam<Case> {};

TEST_P(CoverChkHostile, EndsWithItsVerdictInBoundedMemory) {
  ExpectOutcome(COVERCHK_BINARY, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, CoverChkHostile, testing::ValuesIn(Cases()),
                         testing_support::CaseName());

}  // namespace
}  // namespace hostile
