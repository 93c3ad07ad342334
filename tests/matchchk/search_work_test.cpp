// The work the checker's search does on the cases that make it work
// hardest, counted as the ways it offers to states: the trie leaves out the
// strings that disagree with a remainder, the offered test the ways that
// cannot improve a state. Each bound is what the index does today; a loss
// of either pruning goes far past it (the full scan offers about a hundred
// times as many on the worst case). A count, not a time.
#include <gtest/gtest.h>

#include "tests/matchchk/solving_fixtures.h"
#include "tests/reference/cases.h"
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
  const reference::OwnedCollection collection1(w.collections.First);
  const reference::OwnedCollection collection2(w.collections.Second);
  const solving_test::Outcome indexed = solving_test::SolveIndexed(collection1, collection2);
  ASSERT_TRUE(indexed.result);
  EXPECT_LE(indexed.offered, w.most_offers);
}

INSTANTIATE_TEST_SUITE_P(
    WorstCases, SearchWork,
    testing::Values(Work{"SearchWorstCase", reference::SearchWorstCase(), 10396},
                    Work{"LargestAnswerCollections", reference::LargestAnswerCollections(), 200}),
    testing_support::CaseName());

}  // namespace
