#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// A fuzz input: a header of control bytes, then files separated by
// kFileSeparator; a target ignores the files it has no use for.
struct FuzzInput {
  std::uint8_t flags = 0;
  std::uint16_t params[3] = {0, 0, 0};
  std::vector<std::string> files;
};

inline constexpr std::size_t kHeaderSize = 7;
inline constexpr char kFileSeparator[] = "|||";

// The flag, the same in every target, for reads that end at every
// multiple of params[0] % 512 + 1 bytes, so that the boundaries of the
// checkers' read buffers fall anywhere in a short file.
inline constexpr std::uint8_t kCutReads = 0x40;

// The positions where reads end, as `in` asks for them; none without
// kCutReads.
std::vector<std::size_t> ReadCuts(const FuzzInput& in);

// A short input has a header of zeros and no file.
FuzzInput SplitInput(const std::uint8_t* data, std::size_t size);

// Ends the process with `message` when `holds` is false: the fuzzer then
// keeps the input that broke the property.
void Require(bool holds, const char* message);

}  // namespace fuzz
