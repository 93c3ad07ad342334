#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/matchchk/solving_fixtures.h"

namespace {

using reference::OwnedCollection;
using solving_test::Describe;
using solving_test::Spell;
using Strings = std::vector<std::string>;

// Common strings longer than this are not searched for by brute force.
constexpr int kLengthBound = 24;

// The positions of `text` up to which non-empty strings of `collection`
// write it.
std::vector<bool> WrittenPrefixes(const Strings& collection, const std::string& text) {
  std::vector<bool> written(text.size() + 1, false);
  written[0] = true;
  for (std::size_t end = 1; end <= text.size(); ++end) {
    for (const std::string& s : collection) {
      if (!s.empty() && s.size() <= end && written[end - s.size()] &&
          text.compare(end - s.size(), s.size(), s) == 0) {
        written[end] = true;
        break;
      }
    }
  }
  return written;
}

// True when `text` is a concatenation of non-empty strings of `collection`
// followed by the beginning of one more.
bool CanBegin(const Strings& collection, const std::string& text) {
  const std::vector<bool> written = WrittenPrefixes(collection, text);
  for (std::size_t p = 0; p <= text.size(); ++p) {
    if (!written[p])
      continue;
    for (const std::string& s : collection) {
      if (!s.empty() && s.compare(0, text.size() - p, text, p) == 0)
        return true;
    }
  }
  return false;
}

// The shortest length up to the bound of a non-empty string written by
// both collections, found by listing the concatenations of collection 1
// by length; -1 when there is none that short. A concatenation that
// collection 2 cannot even begin is dropped, since no common string starts
// with it.
int ShortestCommonLength(const Strings& first, const Strings& second) {
  std::vector<std::set<std::string>> by_length(kLengthBound + 1);
  by_length[0].insert("");
  for (int length = 1; length <= kLengthBound; ++length) {
    for (const std::string& s : first) {
      const int rest = length - static_cast<int>(s.size());
      if (s.empty() || rest < 0)
        continue;
      for (const std::string& prefix : by_length[rest]) {
        if (CanBegin(second, prefix + s))
          by_length[length].insert(prefix + s);
      }
    }
    for (const std::string& text : by_length[length]) {
      if (WrittenPrefixes(second, text).back())
        return length;
    }
  }
  return -1;
}

Strings RandomCollection(std::mt19937& random, char last_letter) {
  std::uniform_int_distribution<int> count(0, 5);
  std::uniform_int_distribution<int> length(1, 4);
  std::uniform_int_distribution<int> empty(0, 15);
  std::uniform_int_distribution<int> letter('A', last_letter);
  Strings collection(static_cast<std::size_t>(count(random)));
  for (std::string& s : collection) {
    if (empty(random) == 0)
      continue;
    const int n = length(random);
    for (int i = 0; i < n; ++i)
      s += static_cast<char>(letter(random));
  }
  return collection;
}

// A second collection that certainly shares a string with `first`: the
// pieces of a concatenation of its strings, cut anew, with a random string
// mixed in. Empty when `first` cannot give one of at most 5 pieces.
Strings PlantedCollection(std::mt19937& random, const Strings& first, char last_letter) {
  Strings non_empty;
  for (const std::string& s : first) {
    if (!s.empty())
      non_empty.push_back(s);
  }
  if (non_empty.empty())
    return {};
  std::uniform_int_distribution<std::size_t> pick(0, non_empty.size() - 1);
  std::uniform_int_distribution<int> strings(1, 3);
  std::string text;
  for (int n = strings(random); n > 0; --n)
    text += non_empty[pick(random)];
  std::uniform_int_distribution<std::size_t> cut(1, 4);
  Strings pieces;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t n = std::min(cut(random), text.size() - at);
    pieces.push_back(text.substr(at, n));
    at += n;
  }
  Strings extra = RandomCollection(random, last_letter);
  if (!extra.empty())
    pieces.push_back(extra.front());
  if (pieces.size() > 5)
    return {};
  std::shuffle(pieces.begin(), pieces.end(), random);
  return pieces;
}

bool HasEmpty(const Strings& collection) {
  for (const std::string& s : collection) {
    if (s.empty())
      return true;
  }
  return false;
}

TEST(SolverBruteForceTest, AgreesWithEnumerationOnSmallCollections) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> alphabet(0, 1);
  for (int round = 0; round < 5000; ++round) {
    const char last_letter = alphabet(random) == 0 ? 'B' : 'C';
    const Strings first = RandomCollection(random, last_letter);
    Strings second = round % 2 == 0 ? PlantedCollection(random, first, last_letter) : Strings{};
    if (second.empty())
      second = RandomCollection(random, last_letter);
    SCOPED_TRACE(Describe(first, second));

    OwnedCollection collection1(first);
    OwnedCollection collection2(second);
    const solving_test::Outcome solved = solving_test::SolveUnobserved(collection1, collection2);
    ASSERT_TRUE(solved.result);
    ASSERT_EQ(solved.report, "");

    // An empty string of collection 1 is a common string by itself.
    const bool empty_start = HasEmpty(first);
    const int shortest = empty_start ? 0 : ShortestCommonLength(first, second);
    if (shortest >= 0) {
      ASSERT_EQ(solved.optimum, shortest);
    } else {
      ASSERT_TRUE(solved.optimum == 0 || solved.optimum > kLengthBound)
          << "optimum " << solved.optimum;
    }

    if (solved.optimum == 0 && !empty_start) {
      // No end state: the outputs stay as they were.
      ASSERT_TRUE(solved.representations_untouched);
      continue;
    }
    ASSERT_FALSE(solved.representations_untouched);
    for (const auto& [entries, count] :
         {std::pair{&solved.representation1, collection1.get().Count},
          std::pair{&solved.representation2, collection2.get().Count}}) {
      for (std::int16_t entry : *entries) {
        ASSERT_GE(entry, 1);
        ASSERT_LE(entry, count);
      }
    }
    ASSERT_GE(solved.representation1.size(), 1u);
    const std::string spelled1 = Spell(collection1.get(), solved.representation1);
    const std::string spelled2 = Spell(collection2.get(), solved.representation2);
    ASSERT_EQ(spelled1, spelled2);
    ASSERT_EQ(static_cast<std::int32_t>(spelled1.size()), solved.optimum);
  }
}

}  // namespace
