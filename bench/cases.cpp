/*
 * Builds benchmark inputs and answers as text in memory, with CRLF line ends. The collection
 * builders supply string pairs, which MatchInput turns into an input and LargestAnswer into an
 * answer. Each function that draws numbers starts its own Random from a fixed seed, so repeated
 * calls give the same result in whatever order they come.
 */
#include "bench/cases.h"

#include <cstdint>

namespace bench {
namespace {

constexpr int kStrings = 100;
constexpr int kLength = 50;
constexpr int kWords = 10200;
constexpr int kCourses = 200;
constexpr int kRequirements = 100;

// splitmix64: the same numbers on every machine and library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }
  // n must be positive, as zero would divide by zero; results run from 0 to n - 1.
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t state_;
};

void AppendLine(std::string& text, const std::string& line) {
  text += line;
  text += "\r\n";
}

}  // namespace

// Both sides hold 4999 letters, 99 strings of 50 and one of 49, but the short one comes first in
// First and second in Second.
MatchCollections SearchWorstCase() {
  MatchCollections c;
  for (int i = 1; i <= kStrings; ++i) {
    c.First.push_back(std::string(i == 1 ? kLength - 1 : kLength, 'A'));
    c.Second.push_back(std::string(i == 2 ? kLength - 1 : kLength, 'A'));
  }
  return c;
}

MatchCollections LargestAnswerCollections() {
  Random random(1);
  std::string prefix;
  for (int k = 0; k < kLength - 2; ++k)
    prefix += static_cast<char>('A' + random.Below(26));
  MatchCollections c;
  for (int i = 0; i < kStrings; ++i) {
    // The last two letters count in base 26 and keep the strings distinct: i = 99 gives 3 and 21,
    // so it ends in DV.
    const std::string s =
        prefix + static_cast<char>('A' + i / 26) + static_cast<char>('A' + i % 26);
    c.First.push_back(s);
    c.Second.push_back(s);
  }
  return c;
}

std::string MatchInput(const MatchCollections& collections) {
  std::string text;
  for (const Strings* side : {&collections.First, &collections.Second}) {
    AppendLine(text, std::to_string(side->size()));
    for (const std::string& s : *side)
      AppendLine(text, s);
  }
  return text;
}

std::string LargestAnswer(const MatchCollections& collections) {
  Random random(2);
  std::vector<int> words;
  // Drawn once for both sides, so the two lines spell the same text when First and Second are
  // equal.
  for (int k = 0; k < kWords; ++k)
    words.push_back(random.Below(static_cast<int>(collections.First.size())));
  std::string text;
  // Counts letters without the plus signs, 10200 * 50 = 510000, which holds only if every string
  // picked has 50.
  AppendLine(text, std::to_string(kWords * kLength));
  for (const Strings* side : {&collections.First, &collections.Second}) {
    std::string line;
    for (int k = 0; k < kWords; ++k) {
      if (k > 0)
        line += '+';
      line += (*side)[static_cast<std::size_t>(words[static_cast<std::size_t>(k)])];
    }
    AppendLine(text, line);
  }
  return text;
}

std::string CoverInput() {
  Random random(3);
  std::string text = std::to_string(kCourses) + " " + std::to_string(kRequirements) + "\r\n";
  for (int i = 0; i < kCourses; ++i) {
    std::string line;
    for (int j = 0; j < kRequirements; ++j) {
      // Course j + 1 meets requirement j + 1 whatever the draw.
      const bool meets = i == j || random.Below(4) == 0;
      line += j == 0 ? "" : " ";
      line += meets ? '1' : '0';
    }
    AppendLine(text, line);
  }
  return text;
}

// Taking all 200 courses covers every requirement, because CoverInput sets its diagonal; with 20
// numbers to a line, course 200 ends the last one.
std::string CoverAnswer() {
  std::string text = std::to_string(kCourses) + "\r\n";
  for (int i = 1; i <= kCourses; ++i)
    text += std::to_string(i) + (i % 20 == 0 ? "\r\n" : " ");
  return text;
}

}  // namespace bench
