/*
 * Checks matchchk::StringIndex against reference::FindString, which serves as the measure. Each
 * test makes a collection, picks words to look up and passes both to ExpectSameAsFindString, which
 * builds a fresh index for that one word and compares the two results. No positions are written
 * down here, so a pass shows agreement with the reference and nothing beyond it.
 */
#include "matchchk/string_index.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "testing/collections.h"

namespace {

using reference::OwnedCollection;
using Strings = std::vector<std::string>;

// Looks `word` up both ways and tells whether they agree.
void ExpectSameAsFindString(const OwnedCollection& collection, const std::string& word) {
  matchchk::StringIndex index;
  index.Build(collection.get());
  EXPECT_EQ(index.Find(reinterpret_cast<const unsigned char*>(word.data()), word.size()),
            reference::FindString(collection.get(), word))
      << "word \"" << word << "\"";
}

TEST(StringIndexTest, GivesTheFirstOfEqualStringsAndNothingForTheRest) {
  const OwnedCollection collection({"AB", "", "ABC", "AB", "A", "ABC", ""});
  for (const char* word : {"AB", "ABC", "A", "", "B", "ABCD", "BA"})
    ExpectSameAsFindString(collection, word);
}

TEST(StringIndexTest, EmptyCollectionFindsNothing) {
  const OwnedCollection collection({});
  for (const char* word : {"A", ""})
    ExpectSameAsFindString(collection, word);
}

TEST(StringIndexTest, AgreesWithFindStringOnRandomCollections) {
  std::mt19937 random(31);
  std::uniform_int_distribution<int> count(0, 100);
  std::uniform_int_distribution<int> length(0, 50);
  std::uniform_int_distribution<int> percent(0, 99);
  for (int round = 0; round < 300; ++round) {
    // Few letters and a shared beginning make equal and nearly equal
    // strings, which land on the same chunks of the hash.
    const int letters = 1 + round % 3;
    std::uniform_int_distribution<int> letter(0, letters - 1);
    // Odd rounds get a run of 0 to 50 'Q's, even rounds an empty beginning, because the length is
    // multiplied by round % 2.
    const std::string shared(static_cast<std::size_t>(length(random)) * (round % 2), 'Q');
    Strings strings;
    for (int n = count(random); n > 0; --n) {
      if (!strings.empty() && percent(random) < 20) {
        strings.push_back(strings[static_cast<std::size_t>(percent(random)) % strings.size()]);
        continue;
      }
      std::string s = shared.substr(0, static_cast<std::size_t>(length(random)));
      while (static_cast<int>(s.size()) < 50 && percent(random) < 90)
        s += static_cast<char>('A' + letter(random));
      strings.push_back(s);
    }
    const OwnedCollection collection(strings);
    // 51 letters is one more than the longest string generated above, so that word must be absent
    // from the collection.
    Strings words = {"", std::string(51, 'A'), std::string(50, 'A'), shared};
    for (const std::string& s : strings) {
      words.push_back(s);
      if (!s.empty()) {
        words.push_back(s.substr(0, s.size() - 1));
        std::string changed = s;
        // Flipping the lowest bit keeps the length and changes one byte: 'A' becomes '@', 'B'
        // becomes 'C', 'Q' becomes 'P'.
        changed[static_cast<std::size_t>(percent(random)) % s.size()] ^= 1;
        words.push_back(changed);
      }
      words.push_back(s + "A");
    }
    for (const std::string& word : words)
      ExpectSameAsFindString(collection, word);
    // A failed EXPECT_EQ in the helper does not end the test, so this stops after the first bad
    // round and names it.
    if (HasFailure())
      FAIL() << "round " << round;
  }
}

}  // namespace
