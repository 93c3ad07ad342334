// The work the checker's search does on the cases that make it work
// hardest, counted as the ways it offers to states: the trie gives only the
// strings that agree with a remainder, and of equal ones used up inside it
// only the first; the offered test leaves out the ways that cannot improve
// a state. Each bound is what the index does today. Without the offered
// test the worst case offers a hundred times as many, and laying every
// string against each remainder, as the full scan does, offers a hundred
// times as many for equal short strings. A count, not a time.
#include <gtest/gtest.h>

#include "testing/cases.h"
#include "tests/matchchk/solving_fixtures.h"
#include "tests/support/case_name.h"

namespace {

using testing_support::PrintTo;

struct Work {
  const char* name;
  reference::MatchCollections collections;
  int most_offers;
};

class SearchWork : public testing::TestWithParam<Work> {};

TEST_P(SearchWork, OffersNoMoreWaysThanItsBound) {
  const Work& w = GetParam();
  const reference::OwnedCollection collection1(w.collections.first);
  const reference::OwnedCollection collection2(w.collections.second);
  const solving_test::Outcome indexed = solving_test::SolveIndexed(collection1, collection2);
  ASSERT_TRUE(indexed.result);
  EXPECT_LE(indexed.offered, w.most_offers);
}

INSTANTIATE_TEST_SUITE_P(
    WorstCases, SearchWork,
    testing::Values(Work{"SearchWorstCase", reference::SearchWorstCase(), 10396},
                    Work{"LargestAnswerCollections", reference::LargestAnswerCollections(), 200},
                    Work{"EqualShortStrings",
                         {reference::Strings(100, std::string(50, 'A')),
                          reference::Strings(100, "A")},
                         5100}),
    testing_support::CaseName());

}  // namespace
