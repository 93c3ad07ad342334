// Writes the match task's test inputs as an organiser writes "match.in" (LF
// line ends), each secret case checked for what its name promises. The
// answers are matchsolve's, added when the package is made.

#include <algorithm>
#include <functional>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "problems/common/case_writer.h"
#include "task_facts.h"
#include "testing/cases.h"
#include "testing/random.h"

namespace {

using problems::CaseWriter;
using reference::MatchCollections;
using reference::Random;
using reference::Strings;

// The largest cases are the task's bounds.
constexpr int kStrings = kMaxCount;
constexpr int kLength = kMaxStringLength;
// An answer longer than ten strings of the longest length.
constexpr int kLongAnswer = 10 * kLength;

std::string Input(const MatchCollections& collections) {
  std::vector<std::string> lines;
  for (const Strings* side : {&collections.first, &collections.second}) {
    lines.push_back(std::to_string(side->size()));
    lines.insert(lines.end(), side->begin(), side->end());
  }
  return problems::Lines(lines);
}

std::string RandomString(Random& random, int length, char first, int letters) {
  std::string s;
  for (int k = 0; k < length; ++k)
    s += static_cast<char>(first + random.Below(letters));
  return s;
}

// `count` strings of `min_length` to `max_length` letters from `first` on.
Strings RandomStrings(Random& random, int count, int min_length, int max_length, char first,
                      int letters) {
  Strings strings;
  for (int i = 0; i < count; ++i)
    strings.push_back(RandomString(random, min_length + random.Below(max_length - min_length + 1),
                                   first, letters));
  return strings;
}

Strings Full(Random& random, char first, int letters) {
  Strings strings;
  for (int i = 0; i < kStrings; ++i)
    strings.push_back(RandomString(random, kLength, first, letters));
  return strings;
}

std::set<char> Letters(const Strings& strings) {
  std::set<char> letters;
  for (const std::string& s : strings)
    letters.insert(s.begin(), s.end());
  return letters;
}

std::set<std::size_t> Lengths(const Strings& strings) {
  std::set<std::size_t> lengths;
  for (const std::string& s : strings)
    lengths.insert(s.size());
  return lengths;
}

// 100 strings of 50 letters on each side.
bool Largest(const MatchCollections& c) {
  for (const Strings* side : {&c.first, &c.second}) {
    if (side->size() != kStrings || Lengths(*side) != std::set<std::size_t>{kLength})
      return false;
  }
  return true;
}

// Every string of one side has the length of every string of the other and
// differs from it in exactly one place.
bool OneLetterApart(const MatchCollections& c) {
  for (const std::string& a : c.first) {
    for (const std::string& b : c.second) {
      if (a.size() != b.size() || std::inner_product(a.begin(), a.end(), b.begin(), 0,
                                                     std::plus<>(), std::not_equal_to<>()) != 1)
        return false;
    }
  }
  return true;
}

// The length of the shortest common string when every string of both sides
// repeats one letter, the same on both (0 when none is common): the least
// length that sums of string lengths reach on both sides. Two lengths a and b
// always meet at a times b, so no answer is longer than 50 times 50.
int OneLetterOptimum(const MatchCollections& c) {
  const std::set<char> letters = Letters(c.first);
  if (letters.size() != 1 || Letters(c.second) != letters)
    return 0;
  constexpr int kBound = kLength * kLength;
  std::vector<std::vector<bool>> reached(2, std::vector<bool>(kBound + 1, false));
  const Strings* sides[2] = {&c.first, &c.second};
  for (int side = 0; side < 2; ++side) {
    reached[side][0] = true;
    for (int length = 1; length <= kBound; ++length) {
      for (const std::string& s : *sides[side]) {
        const int n = static_cast<int>(s.size());
        if (n <= length && reached[side][length - n])
          reached[side][length] = true;
      }
    }
  }
  for (int length = 1; length <= kBound; ++length) {
    if (reached[0][length] && reached[1][length])
      return length;
  }
  return 0;
}

// The strings at `first` on side 1 and at `second` on side 2 spell one
// string, shorter than any string the sides share: the writing with the
// fewest strings, one on each side, is then not the shortest.
bool FewestPiecesNotShortest(const MatchCollections& c, const std::vector<std::size_t>& first,
                             const std::vector<std::size_t>& second) {
  auto spell = [](const Strings& side, const std::vector<std::size_t>& at) {
    std::string s;
    for (std::size_t k : at)
      s += side[k];
    return s;
  };
  const std::string common = spell(c.first, first);
  if (common.empty() || common != spell(c.second, second))
    return false;
  bool shared = false;
  for (const std::string& s : c.first) {
    if (std::find(c.second.begin(), c.second.end(), s) == c.second.end())
      continue;
    shared = true;
    if (s.size() <= common.size())
      return false;
  }
  return shared;
}

void Write(CaseWriter& writer) {
  writer.Write("sample", "1", Input({{"AB", "D"}, {"A", "BD"}}));
  writer.Write("sample", "2", Input({{"A", "AB"}, {"B"}}));

  // A secret case, and whether it holds what its name promises: one that
  // does not fails the run.
  auto secret = [&](const std::string& name, const MatchCollections& collections,
                    const std::string& what, bool (*holds)(const MatchCollections&)) {
    writer.Promise(name, what, holds(collections));
    writer.Write("secret", name, Input(collections));
  };
  Random random(20261224);
  secret("01-smallest", {{"A"}, {"A"}}, "one string of one letter on each side",
         [](const MatchCollections& c) {
           return c.first.size() == 1 && c.second.size() == 1 && c.first[0].size() == 1 &&
                  c.second[0].size() == 1;
         });
  secret("02-both-empty", {{}, {}}, "no string on either side",
         [](const MatchCollections& c) { return c.first.empty() && c.second.empty(); });
  secret("03-first-empty", {{}, {"A"}}, "no string on the first side alone",
         [](const MatchCollections& c) { return c.first.empty() && !c.second.empty(); });
  secret("04-second-empty", {{"A", "B"}, {}}, "no string on the second side alone",
         [](const MatchCollections& c) { return !c.first.empty() && c.second.empty(); });
  secret("05-largest-no-common", {Full(random, 'A', 13), Full(random, 'N', 13)},
         "100 strings of 50 on each side, and no letter on both", [](const MatchCollections& c) {
           const std::set<char> first = Letters(c.first);
           const std::set<char> second = Letters(c.second);
           return Largest(c) && std::none_of(first.begin(), first.end(),
                                             [&](char letter) { return second.contains(letter); });
         });
  secret("06-largest-one-letter-apart",
         {Strings(kStrings, std::string(kLength, 'A')),
          Strings(kStrings, std::string(kLength - 1, 'A') + "B")},
         "100 strings of 50 on each side, each one letter apart from every other side's",
         [](const MatchCollections& c) { return Largest(c) && OneLetterApart(c); });
  secret("07-search-worst-case", reference::SearchWorstCase(),
         "one letter, 100 strings on each side, all of 50 letters but one of 49",
         [](const MatchCollections& c) {
           for (const Strings* side : {&c.first, &c.second}) {
             if (side->size() != kStrings || Letters(*side).size() != 1 ||
                 std::count_if(side->begin(), side->end(),
                               [](const std::string& s) { return s.size() == kLength - 1; }) != 1 ||
                 Lengths(*side) != std::set<std::size_t>{kLength - 1, kLength})
               return false;
           }
           return true;
         });
  secret("08-largest-equal-prefixes", reference::LargestAnswerCollections(),
         "equal sides of 100 distinct strings of 50 that share their first 48 letters",
         [](const MatchCollections& c) {
           std::set<std::string> prefixes;
           for (const std::string& s : c.first)
             prefixes.insert(s.substr(0, kLength - 2));
           return Largest(c) && c.first == c.second && prefixes.size() == 1 &&
                  std::set<std::string>(c.first.begin(), c.first.end()).size() == kStrings;
         });
  secret("09-long-answer", {{std::string(kLength, 'A')}, {std::string(kLength - 1, 'A')}},
         "one letter, and a shortest common string of more than 500",
         [](const MatchCollections& c) { return OneLetterOptimum(c) > kLongAnswer; });
  secret(
      "10-long-answer-two-lengths",
      {{std::string(kLength, 'A')}, {std::string(kLength - 3, 'A'), std::string(kLength - 1, 'A')}},
      "one letter, two lengths on the second side, and a shortest common string of more "
      "than 500",
      [](const MatchCollections& c) {
        return Lengths(c.second).size() == 2 && OneLetterOptimum(c) > kLongAnswer;
      });
  secret("11-fewest-pieces-not-shortest",
         {{"A", "B", std::string(kLength, 'Z')}, {"AB", std::string(kLength, 'Z')}},
         "a string on both sides, longer than A+B = AB", [](const MatchCollections& c) {
           return FewestPiecesNotShortest(c, {0, 1}, {0});
         });
  secret("12-largest-two-letters", {Full(random, 'A', 2), Full(random, 'A', 2)},
         "100 strings of 50 on each side, of the letters A and B", [](const MatchCollections& c) {
           const std::set<char> ab{'A', 'B'};
           return Largest(c) && Letters(c.first) == ab && Letters(c.second) == ab;
         });
  secret("13-largest-mixed-lengths",
         {RandomStrings(random, kStrings, 5, kLength, 'A', 2),
          RandomStrings(random, kStrings, 5, kLength, 'A', 2)},
         "100 strings on each side, of at least 10 lengths", [](const MatchCollections& c) {
           return c.first.size() == kStrings && c.second.size() == kStrings &&
                  Lengths(c.first).size() >= 10 && Lengths(c.second).size() >= 10;
         });
  for (int k = 0; k < 5; ++k) {
    secret(
        "1" + std::to_string(4 + k) + "-random-small",
        {RandomStrings(random, 2 + random.Below(10), 1, 6, 'A', 2),
         RandomStrings(random, 2 + random.Below(10), 1, 6, 'A', 2)},
        "at most 11 strings of at most 6 letters on each side", [](const MatchCollections& c) {
          for (const Strings* side : {&c.first, &c.second}) {
            if (side->size() > 11 || std::any_of(side->begin(), side->end(),
                                                 [](const std::string& s) { return s.size() > 6; }))
              return false;
          }
          return true;
        });
  }
}

}  // namespace

int main(int argc, char** argv) {
  return problems::GeneratorMain(argc, argv, Write);
}
