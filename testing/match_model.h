#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "testing/cases.h"

namespace reference {

// The collections of "match.in" `bytes`, or nothing when the checker must
// reject the file. Written apart from the checker's reader, to judge it.
std::optional<MatchCollections> ParseMatchTask(std::string_view bytes);

// The value of an integer text (sign, decimal or "$" hexadecimal, 32-bit),
// or nothing.
std::optional<std::int32_t> ParseIntegerText(std::string_view text);

// What an answer file says, when its form is sound: the length, and unless
// it is 0 the words of its two representation lines.
struct MatchAnswer {
  std::int32_t length = 0;
  std::vector<std::string> first;
  std::vector<std::string> second;
};
std::optional<MatchAnswer> ParseMatchAnswer(std::string_view bytes);

// The length of the shortest nonempty string that both collections write,
// or 0 when there is none or the first collection holds an empty string.
// A search over the unmatched overhang, unlike the checker's tables.
std::int32_t ShortestCommonLength(const MatchCollections& task);

// The report and exit code that matchchk owes for these files (nothing for
// a missing file), when every read succeeds and memory is ample: each
// reader's first fault in the checker's order, the verification and the
// verdict against ShortestCommonLength.
struct MatchVerdict {
  std::string report;  // every line with its CR LF
  int exit_code;
};
MatchVerdict ExpectedMatchVerdict(const std::optional<std::string_view>& in,
                                  const std::optional<std::string_view>& out);

// The string the words spell when every word is one of `strings`.
std::optional<std::string> Spell(const std::vector<std::string>& words,
                                 const std::vector<std::string>& strings);

}  // namespace reference
