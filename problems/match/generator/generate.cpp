// Writes the match task's test inputs as "match.in" is written (CR LF line
// ends). The answers are matchsolve's, added when the package is made.

#include <string>
#include <vector>

#include "problems/common/case_writer.h"
#include "tests/reference/cases.h"
#include "tests/reference/random.h"

namespace {

using problems::CaseWriter;
using reference::MatchCollections;
using reference::Random;
using reference::Strings;

constexpr int kStrings = 100;
constexpr int kLength = 50;

void Add(CaseWriter& writer, const std::string& group, const std::string& name,
         const MatchCollections& collections) {
  writer.Write(group, name, reference::MatchInput(collections));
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

void Write(CaseWriter& writer) {
  Add(writer, "sample", "1", {{"AB", "D"}, {"A", "BD"}});
  Add(writer, "sample", "2", {{"A", "AB"}, {"B"}});

  Random random(20261224);
  Add(writer, "secret", "01-smallest", {{"A"}, {"A"}});
  Add(writer, "secret", "02-both-empty", {{}, {}});
  Add(writer, "secret", "03-first-empty", {{}, {"A"}});
  Add(writer, "secret", "04-second-empty", {{"A", "B"}, {}});
  Add(writer, "secret", "05-largest-no-common", {Full(random, 'A', 13), Full(random, 'N', 13)});
  Add(writer, "secret", "06-largest-one-letter-apart",
      {Strings(kStrings, std::string(kLength, 'A')),
       Strings(kStrings, std::string(kLength - 1, 'A') + "B")});
  Add(writer, "secret", "07-search-worst-case", reference::SearchWorstCase());
  Add(writer, "secret", "08-largest-equal-prefixes", reference::LargestAnswerCollections());
  Add(writer, "secret", "09-long-answer",
      {{std::string(kLength, 'A')}, {std::string(kLength - 1, 'A')}});
  Add(writer, "secret", "10-long-answer-two-lengths",
      {{std::string(kLength, 'A')},
       {std::string(kLength - 3, 'A'), std::string(kLength - 1, 'A')}});
  Add(writer, "secret", "11-fewest-pieces-not-shortest",
      {{"A", "B", std::string(kLength, 'Z')}, {"AB", std::string(kLength, 'Z')}});
  Add(writer, "secret", "12-largest-two-letters", {Full(random, 'A', 2), Full(random, 'A', 2)});
  Add(writer, "secret", "13-largest-mixed-lengths",
      {RandomStrings(random, kStrings, 5, kLength, 'A', 2),
       RandomStrings(random, kStrings, 5, kLength, 'A', 2)});
  for (int k = 0; k < 5; ++k) {
    Add(writer, "secret", "1" + std::to_string(4 + k) + "-random-small",
        {RandomStrings(random, 2 + random.Below(10), 1, 6, 'A', 2),
         RandomStrings(random, 2 + random.Below(10), 1, 6, 'A', 2)});
  }
}

}  // namespace

int main(int argc, char** argv) {
  return problems::GeneratorMain(argc, argv, Write);
}
