/*
 * Builds inputs and answers at the size limits of the two checkers, with every random draw coming
 * from a fixed seed. The match functions work in two stages: one makes a pair of collections, then
 * MatchInput or LargestAnswer turns it into text. The cover functions build their text directly
 * from the course and requirement limits. Lines end with CR LF.
 */
#include "testing/cases.h"

#include "coverchk/coverchk.h"
#include "matchchk/types.h"
#include "testing/random.h"

namespace reference {
namespace {

using coverchk::MAX_C;
using coverchk::MAX_R;
using matchchk::kMaxEntries;
using matchchk::kMaxStringLength;
using matchchk::kMaxStrings;

void AppendLine(std::string& text, const std::string& line) {
  text += line;
  text += "\r\n";
}

}  // namespace

MatchCollections SearchWorstCase() {
  MatchCollections c;
  // All letters are equal, so any string is a prefix of any other that is at least as long. The
  // one shorter string sits first in one collection and second in the other.
  for (int i = 1; i <= kMaxStrings; ++i) {
    c.first.push_back(std::string(i == 1 ? kMaxStringLength - 1 : kMaxStringLength, 'A'));
    c.second.push_back(std::string(i == 2 ? kMaxStringLength - 1 : kMaxStringLength, 'A'));
  }
  return c;
}

MatchCollections LargestAnswerCollections() {
  Random random(1);
  std::string prefix;
  for (int k = 0; k < kMaxStringLength - 2; ++k)
    prefix += static_cast<char>('A' + random.Below(26));
  MatchCollections c;
  for (int i = 0; i < kMaxStrings; ++i) {
    // The last two letters write i in base 26 to tell the strings apart: i = 27 ends in "BB". This
    // holds for up to 676 strings.
    const std::string s =
        prefix + static_cast<char>('A' + i / 26) + static_cast<char>('A' + i % 26);
    c.first.push_back(s);
    c.second.push_back(s);
  }
  return c;
}

std::string MatchInput(const MatchCollections& collections) {
  std::string text;
  for (const Strings* side : {&collections.first, &collections.second}) {
    AppendLine(text, std::to_string(side->size()));
    for (const std::string& s : *side)
      AppendLine(text, s);
  }
  return text;
}

std::string LargestAnswer(const MatchCollections& collections) {
  Random random(2);
  std::vector<int> words;
  // One draw of indices serves both sides, so the two lines match only if the collections hold the
  // same strings in the same order. The first collection must not be empty.
  for (int k = 0; k < kMaxEntries; ++k)
    words.push_back(random.Below(static_cast<int>(collections.first.size())));
  std::string text;
  // Assumes each string has the full length; the '+' signs are not counted.
  AppendLine(text, std::to_string(kMaxEntries * kMaxStringLength));
  for (const Strings* side : {&collections.first, &collections.second}) {
    std::string line;
    for (int k = 0; k < kMaxEntries; ++k) {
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
  std::string text = std::to_string(MAX_C) + " " + std::to_string(MAX_R) + "\r\n";
  for (int i = 0; i < MAX_C; ++i) {
    std::string line;
    for (int j = 0; j < MAX_R; ++j) {
      // Course j + 1 meets requirement j + 1 whatever the draw.
      const bool meets = i == j || random.Below(4) == 0;
      line += j == 0 ? "" : " ";
      line += meets ? '1' : '0';
    }
    AppendLine(text, line);
  }
  return text;
}

// Names every course from 1 to MAX_C, breaking the line after each twentieth.
std::string CoverAnswer() {
  std::string text = std::to_string(MAX_C) + "\r\n";
  for (int i = 1; i <= MAX_C; ++i)
    text += std::to_string(i) + (i % 20 == 0 ? "\r\n" : " ");
  return text;
}

}  // namespace reference
