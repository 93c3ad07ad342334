#pragma once

// One script of text operations run through matchchk's buffered text
// operations and through the byte-at-a-time reference side by side, for the
// property test and the fuzzer.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace reference {

// One operation and its argument: c ReadChar, s ReadString, l SkipLine,
// i ReadInteger, L AtLineEnd, F AtFileEnd, t TakeIoStatus, r ReadLetters,
// W SkipWhiteSpace, w WriteText, e EndOutputLine, o close and open again.
struct TextIoOp {
  char name;
  std::size_t count = 0;
};

// A file, how its reads are cut and fail, the report channel and the
// operations to run on them.
struct TextIoCase {
  std::string bytes;
  std::vector<std::size_t> cuts;
  std::optional<std::size_t> fail_at;
  std::optional<std::size_t> output_fails_from;
  std::vector<TextIoOp> script;
  // Read under the CR LF rule: the buffered side reads the bytes as they
  // are and applies it, the reference reads them with the rule applied.
  bool dos = false;
};

// Runs the case through both and gives the first difference, or nothing.
std::optional<std::string> CompareTextIo(const TextIoCase& c);

}  // namespace reference
