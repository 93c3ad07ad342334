#include "fuzz/fuzz_input.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

FuzzInput SplitInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input;
  if (size < kHeaderSize)
    return input;
  input.flags = data[0];
  for (int i = 0; i < 3; ++i)
    input.params[i] = static_cast<std::uint16_t>(data[1 + 2 * i] | data[2 + 2 * i] << 8);
  std::string_view rest(reinterpret_cast<const char*>(data) + kHeaderSize, size - kHeaderSize);
  const std::string_view separator = kFileSeparator;
  for (;;) {
    std::size_t at = rest.find(separator);
    input.files.emplace_back(rest.substr(0, at));
    if (at == std::string_view::npos)
      break;
    rest.remove_prefix(at + separator.size());
  }
  return input;
}

void Require(bool holds, const char* message) {
  if (holds)
    return;
  std::fprintf(stderr, "property broken: %s\n", message);
  std::abort();
}

}  // namespace fuzz
