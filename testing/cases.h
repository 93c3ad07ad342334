#pragma once

#include <string>
#include <vector>

namespace reference {

using Strings = std::vector<std::string>;

// The two collections of a "match.in".
struct MatchCollections {
  Strings first;
  Strings second;
};

// The collections that make the search settle the most states, 10198 of
// 10200, with every comparison running over the whole common stretch: one
// letter only, nearly all strings of 50, and one string of 49 on each side
// so that every offset is reached.
MatchCollections SearchWorstCase();

// Two equal collections of 100 distinct strings of 50 letters that differ
// only at the end, so that looking a word up compares long stretches, and
// the search ends after about 200 states.
MatchCollections LargestAnswerCollections();

// "match.in" for the collections, with CR LF line ends.
std::string MatchInput(const MatchCollections& collections);

// "MATCH.OUT" with the largest answer: 10200 words of 50 letters on each
// line, the same strings in the same order, so that both spell one string.
std::string LargestAnswer(const MatchCollections& collections);

// "lazy.in": 200 courses by 100 requirements of 0 and 1, every requirement
// met by some course.
std::string CoverInput();

// "lazy.out": all 200 course numbers.
std::string CoverAnswer();

}  // namespace reference
