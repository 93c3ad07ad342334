/*
 * Checks what matchchk::CompareRemainder reports when the part of one string from an offset on is
 * held against a second string. A table of cases feeds one parameterized test, which calls the
 * function twice per case and looks at the return value and both output arguments. On a match both
 * outputs must hold the listed values; on a mismatch both must keep what the caller put in them.
 */
#include <gtest/gtest.h>

#include <string>

#include "matchchk/verification.h"
#include "tests/matchchk/solving_fixtures.h"
#include "tests/support/case_name.h"

namespace {

using reference::MakeString50;
using testing_support::PrintTo;

struct Case {
  const char* name;
  std::string partial;
  std::int16_t offset;
  std::string next;
  bool matches;
  bool next_ended;  // only when it matches
  // What this counts depends on next_ended. When that is true, it is the place reached in partial:
  // offset 1 plus the one letter of "B" gives 2. When false, it is how many letters of next were
  // used: "ABC" from 1 against "BCD" uses 2.
  std::int16_t new_offset;
};

class CompareRemainderTest : public testing::TestWithParam<Case> {};

TEST_P(CompareRemainderTest, GivesTheOutcome) {
  const Case& c = GetParam();
  const matchchk::String50 partial = MakeString50(c.partial);
  const matchchk::String50 next = MakeString50(c.next);
  // Both initial values of the flag, so that a mismatch that writes it is seen.
  for (bool initial : {false, true}) {
    bool next_ended = initial;
    // No case expects -7, so a match that leaves the offset unwritten shows up, as does a mismatch
    // that changes it.
    std::int16_t new_offset = -7;
    const bool matches =
        matchchk::CompareRemainder(partial, c.offset, next, next_ended, new_offset);
    ASSERT_EQ(matches, c.matches);
    if (c.matches) {
      EXPECT_EQ(next_ended, c.next_ended);
      EXPECT_EQ(new_offset, c.new_offset);
    } else {
      EXPECT_EQ(next_ended, initial);
      EXPECT_EQ(new_offset, -7);
    }
  }
}

const std::string k50(50, 'A');
// Parts from k50 only in its last letter, so a comparison must reach index 49 to tell them apart.
// From offset 48 the remainder is "AB"; against "A" one letter is left over, at offset 49.
const std::string k49B = std::string(49, 'A') + "B";

INSTANTIATE_TEST_SUITE_P(
    Outcomes, CompareRemainderTest,
    testing::Values(
        // Remainder BC of ABC against next strings.
        Case{"TieUsesUpTheRemainder", "ABC", 1, "BC", true, false, 2},
        Case{"NextUsedUpFirst", "ABC", 1, "B", true, true, 2},
        Case{"NextReachesBeyond", "ABC", 1, "BCD", true, false, 2},
        Case{"DiffersAtTheLastCommonPosition", "ABC", 1, "BX", false, false, 0},
        Case{"DiffersAtTheFirst", "ABC", 1, "CB", false, false, 0},
        Case{"DiffersBeforeNextReachesBeyond", "ABC", 1, "BXD", false, false, 0},
        Case{"WholeStringAgainstItself", "ABC", 0, "ABC", true, false, 3},
        Case{"LastLetterAgainstALongerNext", "AB", 1, "BZZ", true, false, 1},
        // Empty remainder, empty next, empty partial.
        Case{"EmptyRemainderAgainstALetter", "ABC", 3, "X", true, false, 0},
        Case{"EmptyNextAtTheStart", "AB", 0, "", true, true, 0},
        Case{"EmptyNextBeforeTheLastLetter", "ABC", 2, "", true, true, 2},
        Case{"EmptyAgainstEmpty", "", 0, "", true, false, 0},
        Case{"EmptyPartialAgainstALetter", "", 0, "A", true, false, 0},
        Case{"EmptyRemainderAgainstEmptyNext", "ABC", 3, "", true, false, 0},
        // An offset beyond the partial string compares nothing.
        Case{"OffsetOnePastTheEnd", "ABC", 4, "X", true, false, 0},
        Case{"OffsetFarPastTheEnd", "ABC", 50, "ABC", true, false, 0},
        Case{"OffsetPastAnEmptyPartial", "", 1, "Q", true, false, 0},
        // Full-length strings.
        Case{"FullLengthTie", k50, 0, k50, true, false, 50},
        Case{"FullLengthNextDiffersAtTheLast", k50, 0, k49B, false, false, 0},
        Case{"FullLengthPartialDiffersAtTheLast", k49B, 0, k50, false, false, 0},
        Case{"LastOfFiftyAgainstALongerNext", k50, 49, "AB", true, false, 1},
        Case{"NextUsedUpBeforeTheLastOfFifty", k49B, 48, "A", true, true, 49}),
    testing_support::CaseName());

}  // namespace
