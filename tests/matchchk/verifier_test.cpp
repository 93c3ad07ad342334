#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matchchk/text_io.h"
#include "matchchk/verification.h"
#include "testing/memory_platform.h"
#include "tests/matchchk/solving_fixtures.h"
#include "tests/support/case_name.h"

namespace {

using reference::OwnedCollection;
using solving_test::OwnedRepresentation;
using testing_support::PrintTo;

const std::string kEmpty = "ERROR: Representation is empty!\r\n";
const std::string kLength =
    "ERROR: Reported length of shortest string found does not match the length of "
    "representation!\r\n";
const std::string kMismatch = "ERROR: Representations do not match!\r\n";

// Collection 1: 1 AB, 2 D, 3 A, 4 B, 5 ABD. Collection 2: 1 A, 2 BD, 3 B, 4 D, 5 AB, 6 ABD.
const std::vector<std::string> kFirst = {"AB", "D", "A", "B", "ABD"};
const std::vector<std::string> kSecond = {"A", "BD", "B", "D", "AB", "ABD"};

struct Case {
  const char* name;
  std::int32_t reported_length;
  std::vector<std::int16_t> representation1;
  std::vector<std::int16_t> representation2;
  bool verified;
  std::string report;
  // What lies after the count of each, where the walk must not look.
  std::int16_t beyond1 = 1;
  std::int16_t beyond2 = 1;
};

class VerifierTest : public testing::TestWithParam<Case> {};

TEST_P(VerifierTest, DecidesAndReports) {
  const Case& c = GetParam();
  OwnedCollection first(kFirst);
  OwnedCollection second(kSecond);
  OwnedRepresentation representation1(c.representation1, c.beyond1);
  OwnedRepresentation representation2(c.representation2, c.beyond2);
  reference::MemoryFiles files;
  reference::MemoryOutput output;
  matchchk::TextIo io(files, output);

  const bool verified =
      matchchk::VerifyRepresentations(io, first.get(), second.get(), c.reported_length,
                                      representation1.get(), representation2.get());

  EXPECT_EQ(verified, c.verified);
  EXPECT_EQ(output.text(), c.report);
}

INSTANTIATE_TEST_SUITE_P(
    Walks, VerifierTest,
    testing::Values(
        // AB + D against A + BD: the worked walk, ending in a tie.
        Case{"WorkedWalk", 3, {1, 2}, {1, 2}, true, ""},
        Case{"OneSameString", 3, {5}, {6}, true, ""},
        Case{"OneAgainstTwo", 2, {1}, {1, 3}, true, ""},
        Case{"TwoAgainstOne", 2, {3, 4}, {5}, true, ""},
        Case{"HandOverOnEveryTie", 3, {3, 4, 2}, {1, 3, 4}, true, ""},
        // The tests come in a fixed order: empty, then length, then the walk.
        Case{"FirstEmpty", 5, {}, {1}, false, kEmpty},
        Case{"SecondEmpty", 3, {1, 2}, {}, false, kEmpty},
        Case{"BothEmptyZero", 0, {}, {}, false, kEmpty},
        Case{"LengthBeforeWalk", 3, {1}, {4}, false, kLength},
        Case{"NegativeLength", -3, {1, 2}, {1, 2}, false, kLength},
        Case{"LengthOfFirstOnly", 4, {1, 2}, {1, 2, 1}, false, kLength},
        Case{"SecondLongerPassesLengthTest", 3, {1, 2}, {1, 2, 1}, false, kMismatch},
        // A proper prefix on either side, found at the end of the walk or
        // when it needs an entry that is not there.
        Case{"FirstPrefixPartialLeft", 2, {1}, {1, 2}, false, kMismatch},
        // Past the count lies the entry that would make both spell one string.
        Case{"FirstPrefixRunsOut", 1, {3}, {1, 3}, false, kMismatch, 4, 1},
        Case{"SecondPrefixPartialLeft", 2, {1}, {1}, false, kMismatch},
        Case{"SecondPrefixRunsOut", 3, {1, 2}, {1}, false, kMismatch, 1, 2},
        Case{"SecondPrefixAfterTie", 2, {3, 4}, {1}, false, kMismatch},
        // ABD against ABB: same length, the last letter differs.
        Case{"DifferingLastLetter", 3, {1, 2}, {1, 3, 3}, false, kMismatch},
        Case{"DifferingFirstLetter", 3, {1, 2}, {3, 3, 4}, false, kMismatch}),
    testing_support::CaseName());

}  // namespace
