#pragma once

#include <cstdint>
#include <string_view>

#include "platform/finding.h"

namespace reference {

// The place of byte `offset` of `bytes` as a finding names it, counted byte
// by byte: a line ends at each LF.
inline platform::Place PlaceIn(std::string_view bytes, std::uint64_t offset) {
  platform::Place place{1, 1, offset};
  for (std::uint64_t at = 0; at < offset && at < bytes.size(); ++at) {
    ++place.column;
    if (bytes[at] == '\n') {
      ++place.line;
      place.column = 1;
    }
  }
  return place;
}

}  // namespace reference
