/*
 * Holds the indexed search against a literal full scan on the same pairs of collections and
 * demands the same outcome in every compared detail: events, tables, result, optimum, report and
 * representations. Seeded random families supply most of the pairs, and each family must also
 * prove that its searches did some real work. A second, hand-written table checks which bytes the
 * indexed search takes and that it refuses the others with an error and no events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "matchchk/search/tables.h"
#include "tests/matchchk/solving_fixtures.h"
#include "tests/support/case_name.h"

namespace {

using reference::OwnedCollection;
using solving_test::Describe;
using solving_test::Outcome;
using solving_test::Show;
using testing_support::PrintTo;
using Strings = std::vector<std::string>;

// The first place where the two searches part, or "" when they never do.
std::string FirstDifference(const Outcome& literal, const Outcome& indexed) {
  // Events are compared before the tables and results, so that the message names the earliest step
  // at which the searches part and not just a later consequence of it.
  const std::size_t common = std::min(literal.events.size(), indexed.events.size());
  for (std::size_t k = 0; k < common; ++k) {
    if (!(literal.events[k] == indexed.events[k])) {
      return "event " + std::to_string(k) + ": literal " + Show(literal.events[k]) + ", indexed " +
             Show(indexed.events[k]);
    }
  }
  if (literal.events.size() != indexed.events.size()) {
    return "events: literal " + std::to_string(literal.events.size()) + ", indexed " +
           std::to_string(indexed.events.size());
  }
  if (literal.dist.size() != indexed.dist.size())
    return "tables of " + std::to_string(literal.dist.size()) + " against " +
           std::to_string(indexed.dist.size()) + " states";
  // The size check above covers dist only; settled, prev_state and prev_step are read with the
  // same index and must be at least as long.
  for (std::size_t i = 0; i < literal.dist.size(); ++i) {
    if (literal.dist[i] != indexed.dist[i] || literal.settled[i] != indexed.settled[i] ||
        !(literal.prev_state[i] == indexed.prev_state[i]) ||
        !(literal.prev_step[i] == indexed.prev_step[i])) {
      return "tables at kept state " + std::to_string(i);
    }
  }
  if (literal.result != indexed.result || literal.optimum != indexed.optimum ||
      literal.report != indexed.report) {
    return "result, optimum or report";
  }
  if (literal.representations_untouched != indexed.representations_untouched ||
      literal.representation1 != indexed.representation1 ||
      literal.representation2 != indexed.representation2) {
    return "representations";
  }
  return "";
}

// How one family of random collections is drawn.
struct Family {
  const char* name;
  unsigned seed;
  int cases;
  int max_count;       // strings per collection, 0 to this
  int max_length;      // letters per string, 0 to this
  // Must hold at least one byte: RandomString picks an index up to size() - 1, which would wrap
  // round for an empty string.
  const char* bytes;   // what the strings are made of
  int empty_percent;   // chance of an empty string
  int repeat_percent;  // chance of repeating an earlier string of either side
  // When set, max_count no longer limits the draw but still serves as the bar for the number of
  // selections, and max_length applies only to the few shorter strings.
  bool full;           // 100 strings on each side, nearly all of 50 letters
};

std::string RandomString(std::mt19937& random, const Family& family, int length) {
  const std::string bytes = family.bytes;
  std::uniform_int_distribution<std::size_t> pick(0, bytes.size() - 1);
  // A skewed pick now and then, so that long stretches agree.
  const std::size_t bias = pick(random);
  // The favoured letter is fixed for the whole string. With two letters it comes up at each place
  // with a chance of 0.8 + 0.2 * 0.5 = 0.9, since the even pick can hit it too.
  std::bernoulli_distribution biased(0.8);
  std::string s;
  for (int k = 0; k < length; ++k)
    s += bytes[biased(random) ? bias : pick(random)];
  return s;
}

Strings RandomCollection(std::mt19937& random, const Family& family, const Strings& earlier) {
  std::uniform_int_distribution<int> percent(0, 99);
  std::uniform_int_distribution<int> count(0, family.max_count);
  std::uniform_int_distribution<int> length(0, family.max_length);
  const int n = family.full ? matchchk::kMaxStrings : count(random);
  Strings collection;
  for (int i = 0; i < n; ++i) {
    // Repeats come from this collection or, about half the time, from the earlier one, so that
    // equal strings occur within a side and across both. The first collection has no earlier one
    // and draws on itself.
    const Strings& pool = earlier.empty() || percent(random) < 50 ? collection : earlier;
    if (percent(random) < family.empty_percent) {
      collection.push_back("");
    } else if (!pool.empty() && percent(random) < family.repeat_percent) {
      // Reached only when the string was not made empty, so the true chance is lower than
      // repeat_percent: with 10 and 25 it is 90% of 25%, or 22.5%. While the pool is empty a new
      // string is drawn instead.
      std::uniform_int_distribution<std::size_t> which(0, pool.size() - 1);
      collection.push_back(pool[which(random)]);
    } else {
      // In a full family about 4 strings in 100 get a random length from 0 to max_length; the rest
      // have 50 letters.
      const bool shorter = !family.full || percent(random) < 4;
      collection.push_back(RandomString(random, family, shorter ? length(random) : 50));
    }
  }
  return collection;
}

class SearchEquivalence : public testing::TestWithParam<Family> {};

TEST_P(SearchEquivalence, IndexedSearchDoesWhatTheFullScanDoes) {
  const Family& family = GetParam();
  // One generator runs through all rounds, so a round can be repeated only by drawing those before
  // it. The standard leaves the distributions' algorithms open, so another library may draw other
  // collections from the same seed.
  std::mt19937 random(family.seed);
  std::size_t most_selections = 0;
  int with_end_state = 0;
  for (int round = 0; round < family.cases; ++round) {
    const Strings first = RandomCollection(random, family, {});
    const Strings second = RandomCollection(random, family, first);
    OwnedCollection collection1(first);
    OwnedCollection collection2(second);
    const Outcome literal = solving_test::SolveByFullScan(collection1, collection2);
    const Outcome indexed = solving_test::SolveIndexed(collection1, collection2);
    const std::string difference = FirstDifference(literal, indexed);
    ASSERT_EQ(difference, "") << "round " << round << ", " << Describe(first, second);
    ASSERT_TRUE(literal.result);
    most_selections = std::max(most_selections, literal.events.size());
    with_end_state += literal.representation1.empty() ? 0 : 1;
  }
  // The draw must give searches that go somewhere, or the agreement says
  // little.
  EXPECT_GT(with_end_state, 0);
  // At least one round must select more states than a collection can have strings.
  EXPECT_GT(most_selections, static_cast<std::size_t>(family.max_count));
}

INSTANTIATE_TEST_SUITE_P(
    RandomCollections, SearchEquivalence,
    testing::Values(Family{"OneLetterFew", 11, 1500, 6, 5, "A", 15, 20, false},
                    Family{"TwoLettersFew", 12, 2500, 6, 6, "AB", 10, 25, false},
                    Family{"TwoLettersMore", 13, 800, 25, 14, "AB", 5, 30, false},
                    Family{"LongStrings", 14, 200, 40, 50, "AB", 5, 30, false},
                    Family{"ThreeLetters", 15, 500, 12, 10, "ABC", 5, 30, false},
                    Family{"FirstAndLastLetters", 16, 200, 100, 50, "AZMQ", 3, 40, false},
                    Family{"FullOneLetter", 18, 8, 100, 49, "A", 1, 10, true},
                    Family{"FullTwoLetters", 19, 8, 100, 49, "AB", 1, 30, true},
                    Family{"FullWithEmpties", 20, 6, 100, 49, "AB", 6, 20, true}),
    testing_support::CaseName());

// The trie has a place for A to Z only: collections with any other byte are
// refused before anything is selected, and the letters at both ends are
// taken.
struct Bytes {
  const char* name;
  Strings first;
  Strings second;
  bool taken;
};

class IndexedSearchBytes : public testing::TestWithParam<Bytes> {};

TEST_P(IndexedSearchBytes, AreRefusedOutsideTheLetters) {
  const Bytes& b = GetParam();
  OwnedCollection collection1(b.first);
  OwnedCollection collection2(b.second);
  const Outcome indexed = solving_test::SolveIndexed(collection1, collection2);
  if (b.taken) {
    EXPECT_EQ(FirstDifference(solving_test::SolveByFullScan(collection1, collection2), indexed),
              "");
    // Checked on its own, because two searches that both failed alike would also show no
    // difference.
    EXPECT_TRUE(indexed.result);
    return;
  }
  EXPECT_FALSE(indexed.result);
  EXPECT_EQ(indexed.report, "ERROR: Internal error in solver!\r\n");
  EXPECT_TRUE(indexed.events.empty());
  EXPECT_TRUE(indexed.representations_untouched);
}

// '@' and '[' are the neighbours of 'A' and 'Z' in ASCII, so they catch a range check that is off
// by one. The zero byte needs the counted constructor, as a plain literal would end before it.
// "\xff" is negative where char is signed, and it sits in the second string of the second
// collection, so a check of the first strings alone would miss it.
INSTANTIATE_TEST_SUITE_P(
    Cases, IndexedSearchBytes,
    testing::Values(Bytes{"FirstAndLastLetters", {"AZ", "Z"}, {"A", "ZZ"}, true},
                    Bytes{"ByteBeforeTheFirstLetter", {"A@"}, {"A"}, false},
                    Bytes{"ByteAfterTheLastLetter", {"A"}, {"Z["}, false},
                    Bytes{"LowerCaseLetter", {"A"}, {"a"}, false},
                    Bytes{"ZeroByte", {std::string(1, '\0')}, {"A"}, false},
                    Bytes{"HighestByte", {"A"}, {"A", "\xff"}, false}),
    testing_support::CaseName());

}  // namespace
