#pragma once

#include <string>
#include <string_view>

#include "platform/line_ends.h"

namespace reference {

// The CR LF rule of the judges' adapter byte by byte, as a file was once
// copied for the checker: every LF after anything but a CR gets one.
inline std::string DosByBytes(std::string_view bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
      out += '\r';
    out += bytes[i];
  }
  return out;
}

// `bytes` as the judge's adapter gives them to a checker under `line_ends`.
inline std::string AsTheCheckerReads(std::string_view bytes, platform::LineEnds line_ends) {
  return line_ends == platform::LineEnds::kKeep ? std::string(bytes) : DosByBytes(bytes);
}

}  // namespace reference
