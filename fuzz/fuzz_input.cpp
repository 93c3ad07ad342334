/*
 * Turns raw fuzzer bytes into control values and files, derives the read boundaries from them, and
 * ends the process when a property fails.
 */
#include "fuzz/fuzz_input.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {
namespace {

constexpr std::size_t kMostPerCutRead = 512;

}  // namespace

FuzzInput SplitInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input;
  if (size < kHeaderSize)
    return input;
  input.flags = data[0];
  // The low byte comes first, so 0x34 0x12 gives 0x1234; i = 2 reads bytes 5 and 6, the last of
  // the header.
  for (int i = 0; i < 3; ++i)
    input.params[i] = static_cast<std::uint16_t>(data[1 + 2 * i] | data[2 + 2 * i] << 8);
  std::string_view rest(reinterpret_cast<const char*>(data) + kHeaderSize, size - kHeaderSize);
  const std::string_view separator = kFileSeparator;
  // Files may be empty: "ab|||" gives "ab" and "", and a bare header gives one empty file.
  for (;;) {
    std::size_t at = rest.find(separator);
    input.files.emplace_back(rest.substr(0, at));
    if (at == std::string_view::npos)
      break;
    rest.remove_prefix(at + separator.size());
  }
  return input;
}

std::vector<std::size_t> ReadCuts(const FuzzInput& in) {
  std::vector<std::size_t> cuts;
  if (!(in.flags & kCutReads))
    return cuts;
  std::size_t longest = 0;
  for (const std::string& file : in.files)
    longest = std::max(longest, file.size());
  // With params[0] = 3 the step is 4, and a longest file of 10 bytes is cut at 4 and 8. The + 1
  // keeps the step from being 0, which would never end the loop.
  const std::size_t step = in.params[0] % kMostPerCutRead + 1;
  for (std::size_t cut = step; cut <= longest; cut += step)
    cuts.push_back(cut);
  return cuts;
}

void Require(bool holds, const char* message) {
  if (holds)
    return;
  std::fprintf(stderr, "property broken: %s\n", message);
  std::abort();
}

}  // namespace fuzz
