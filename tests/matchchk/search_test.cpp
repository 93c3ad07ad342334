/*
 * Checks the search on small pairs of collections in two ways, each with its own table of cases.
 * One way runs it with a recorder attached and compares the whole list of selections and
 * improvements, so a change in the order of equal distances fails even when the result stays
 * right. The other runs it without a recorder and compares the shortest common length and the
 * string numbers that write it. Several inputs stand in both tables: the first shows the path, the
 * second where it ends.
 */
#include "matchchk/search/search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/matchchk/solving_fixtures.h"
#include "tests/support/case_name.h"

namespace {

using reference::OwnedCollection;
using testing_support::PrintTo;
using Entries = std::vector<std::int16_t>;

// The events of an observed search, as Show writes them.
std::vector<std::string> Events(const solving_test::Outcome& outcome) {
  std::vector<std::string> events;
  for (const solving_test::SearchEvent& event : outcome.events)
    events.push_back(solving_test::Show(event));
  return events;
}

// A search told pass by pass: every selection and improvement in order.
// What each finds is in the edge cases below.
struct PassCase {
  const char* name;
  std::vector<std::string> first;
  std::vector<std::string> second;
  // An improvement stands under the selection whose state it starts from. Start states, the whole
  // strings of collection 1 at their own length, get no improvement line and first show up when
  // selected: "D" as (0, 2, 0) at 1.
  std::vector<std::string> events;
};

class SearchPassTest : public testing::TestWithParam<PassCase> {};

TEST_P(SearchPassTest, SelectsAndImprovesInTheLiteralOrder) {
  const PassCase& c = GetParam();
  // Both collections are temporaries that end with this statement, so the checks below can use
  // only what the outcome has copied out of the run.
  const solving_test::Outcome solved =
      solving_test::SolveIndexed(OwnedCollection(c.first), OwnedCollection(c.second));

  // A solve that fails ends the test here, before its partial list of events is compared.
  ASSERT_TRUE(solved.result);
  EXPECT_EQ(Events(solved), c.events);
}

// In the worked example AB starts at 2. A fits inside it, so the distance stays 2 and B remains at
// offset 1. BD covers that B and sticks out by D, which moves the rest to side 1 and adds 1: (1,
// 2, 1) at 3. D then matches the rest exactly and gives (0, 2, 1), an end state because its offset
// equals its length. Selecting it offers the strings of side 1 against an empty rest, so A and BD
// come at 3 + 1 and 3 + 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchPassTest,
    testing::Values(PassCase{"WorkedExample",
                             {"AB", "D"},
                             {"A", "BD"},
                             {
                                 "select (0, 2, 0) 1",
                                 "select (0, 1, 0) 2",
                                 "  (0, 1, 1) to 2 from (0, 1, 0) by side 1 string 1",
                                 "select (0, 1, 1) 2",
                                 "  (1, 2, 1) to 3 from (0, 1, 1) by side 1 string 2",
                                 "select (1, 2, 1) 3",
                                 "  (0, 2, 1) to 3 from (1, 2, 1) by side 0 string 2",
                                 "select (0, 2, 1) 3",
                                 "  (1, 1, 0) to 4 from (0, 2, 1) by side 1 string 1",
                                 "  (1, 2, 0) to 5 from (0, 2, 1) by side 1 string 2",
                                 "select (1, 1, 0) 4",
                                 "select (1, 2, 0) 5",
                             }},
                    PassCase{"WithoutCollectionTwoEveryStartStateLeadsNowhere",
                             {"AB", "C", "AB"},
                             {},
                             {
                                 "select (0, 2, 0) 1",
                                 "select (0, 1, 0) 2",
                                 "select (0, 3, 0) 2",
                             }},
                    PassCase{"WithoutCollectionOneNothingIsSelected", {}, {"A", ""}, {}},
                    // Only a strict improvement is recorded: the second "A" reaches
                    // (0, 1, 1) at 2 as well, and the way found first stays.
                    PassCase{"AnEqualDistanceChangesNothing",
                             {"AA"},
                             {"A", "A"},
                             {
                                 "select (0, 1, 0) 2",
                                 "  (0, 1, 1) to 2 from (0, 1, 0) by side 1 string 1",
                                 "select (0, 1, 1) 2",
                                 "  (1, 1, 1) to 2 from (0, 1, 1) by side 1 string 1",
                                 "  (1, 2, 1) to 2 from (0, 1, 1) by side 1 string 2",
                                 "select (1, 1, 1) 2",
                                 "select (1, 2, 1) 2",
                             }}),
    testing_support::CaseName());

struct EdgeCase {
  const char* name;
  std::vector<std::string> first;
  std::vector<std::string> second;
  // The length of the shortest common string. It is 0 both when there is none and when an empty
  // string of collection 1 is the answer, so only `rebuilt` tells NoMatchAtAll from
  // EmptyStringInCollectionOne.
  std::int32_t optimum;
  bool rebuilt;  // an end state was reached
  // String numbers count from 1 and may repeat: in Abab, AB + AB is {2, 2}.
  Entries representation1;
  Entries representation2;
};

class SearchEdgeTest : public testing::TestWithParam<EdgeCase> {};

TEST_P(SearchEdgeTest, FindsTheOptimumAndItsWriting) {
  const EdgeCase& c = GetParam();
  // This path ends in SolveTask, which is given no recorder, so the outcome has no events to
  // compare.
  const solving_test::Outcome solved =
      solving_test::SolveUnobserved(OwnedCollection(c.first), OwnedCollection(c.second));

  ASSERT_TRUE(solved.result);
  EXPECT_EQ(solved.optimum, c.optimum);
  // The search must write nothing to the output, even when there is no common string.
  EXPECT_EQ(solved.report, "");
  // Untouched outputs have no entries either.
  EXPECT_EQ(solved.representations_untouched, !c.rebuilt);
  EXPECT_EQ(solved.representation1, c.representation1);
  EXPECT_EQ(solved.representation2, c.representation2);
}

// Expected entries can be checked by writing them out. LeastCommonMultiple needs 12 letters, three
// times AAAA against four times AAA. Abab meets at ABAB, as AB + AB and A + BAB.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchEdgeTest,
    testing::Values(
        // The walk back from (0, 2, 1) stores 2, 1 on each side; reversed:
        // AB + D and A + BD.
        EdgeCase{"WorkedExample", {"AB", "D"}, {"A", "BD"}, 3, true, {1, 2}, {1, 2}},
        EdgeCase{"StartStatesLeadNowhere", {"AB", "C", "AB"}, {}, 0, false, {}, {}},
        EdgeCase{"NothingToSelect", {}, {"A", ""}, 0, false, {}, {}},
        EdgeCase{"EqualDistanceKeepsTheFirstWay", {"AA"}, {"A", "A"}, 2, true, {1}, {1, 1}},
        EdgeCase{"NoMatchAtAll", {"A"}, {"B"}, 0, false, {}, {}},
        EdgeCase{"CollectionOneEmpty", {}, {"A"}, 0, false, {}, {}},
        EdgeCase{"CollectionTwoEmpty", {"A", "BC"}, {}, 0, false, {}, {}},
        // An empty string of collection 1 is an end state at 0 by itself.
        EdgeCase{"EmptyStringInCollectionOne", {""}, {"A"}, 0, true, {1}, {}},
        EdgeCase{"LowestEmptyStringWins", {"A", "", ""}, {"A"}, 0, true, {2}, {}},
        EdgeCase{"EmptyStringInCollectionTwo", {"A"}, {"", "A"}, 1, true, {1}, {2}},
        EdgeCase{"BothOnlyEmpty", {""}, {""}, 0, true, {1}, {}},
        EdgeCase{"SameSingleString", {"ABD"}, {"ABD"}, 3, true, {1}, {1}},
        // Two end states at 3: side 0's (0, 2, 1) wins over (1, 2, 2).
        EdgeCase{"SideZeroEndStateFirst", {"AB", "D", "ABD"}, {"A", "BD"}, 3, true, {1, 2}, {1, 2}},
        EdgeCase{"SideZeroEndStateFirstReordered",
                 {"ABD", "AB", "D"},
                 {"A", "BD"},
                 3,
                 true,
                 {2, 3},
                 {1, 2}},
        EdgeCase{"Abab", {"BA", "AB"}, {"A", "BAB"}, 4, true, {2, 2}, {1, 2}},
        EdgeCase{"Aa", {"AAB", "A"}, {"AA", "BA", "B"}, 2, true, {2, 2}, {1}},
        // Of the end states (1, 1, 1) and (1, 2, 1), the lower number.
        EdgeCase{"LowerStringNumberAmongEqualEnds", {"A"}, {"A", "A"}, 1, true, {1}, {1}},
        EdgeCase{"DuplicatesInCollectionOne", {"A", "A"}, {"A"}, 1, true, {1}, {1}},
        EdgeCase{"LeastCommonMultiple", {"AAAA"}, {"AAA"}, 12, true, {1, 1, 1}, {1, 1, 1, 1}},
        EdgeCase{"LongestStrings",
                 {std::string(50, 'Z')},
                 {std::string(25, 'Z')},
                 50,
                 true,
                 {1},
                 {1, 1}}),
    testing_support::CaseName());

}  // namespace
