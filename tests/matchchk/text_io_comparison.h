#pragma once

// One script of text operations run through matchchk's buffered text
// operations and through the byte-at-a-time reference side by side, for the
// property test and the fuzzer.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace text_io_comparison {

// One operation and its argument: c ReadChar, s ReadString, l SkipLine,
// i ReadInteger, L AtLineEnd, F AtFileEnd, t TakeIoStatus, r ReadLetters,
// W SkipWhiteSpace, w WriteText, e EndOutputLine, o close and open again.
struct Op {
  char name;
  std::size_t count = 0;
};

struct Case {
  std::string bytes;
  std::vector<std::size_t> cuts;
  std::optional<std::size_t> fail_at;
  std::optional<std::size_t> output_fails_from;
  std::vector<Op> script;
};

// Runs the case through both and gives the first difference, or nothing.
std::optional<std::string> Compare(const Case& c);

}  // namespace text_io_comparison
