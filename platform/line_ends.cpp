#include "platform/line_ends.h"

#include <cstring>

#include "platform/byte_scan.h"

namespace platform {

std::optional<LineEnds> LineEndsFromName(std::string_view name) {
  if (name == "dos")
    return LineEnds::kDos;
  if (name == "keep")
    return LineEnds::kKeep;
  return std::nullopt;
}

std::size_t DosLineEnds::BareLfs(const unsigned char* bytes, std::size_t count) const {
  // The library's search for the first LF is faster than any count here,
  // and a run of text without a line end needs no more.
  const void* found = std::memchr(bytes, '\n', count);
  if (found == nullptr)
    return 0;
  const auto at = static_cast<std::size_t>(static_cast<const unsigned char*>(found) - bytes);
  const unsigned char before = at > 0 ? bytes[at - 1] : after_cr_ ? '\r' : 0;
  return CountUnguarded<OneByte<'\n'>, OneByte<'\r'>>(bytes + at, bytes + count, before);
}

std::size_t DosLineEnds::ConvertInPlace(unsigned char* bytes, std::size_t count, std::size_t bare) {
  if (count == 0)
    return 0;
  const bool after_cr_before = after_cr_;
  after_cr_ = bytes[count - 1] == '\r';
  // From the back, so that no byte is overwritten before it is read; once
  // every bare LF is passed, the bytes before stay where they are.
  std::size_t out = count + bare;
  for (std::size_t i = count; i-- > 0 && out > i + 1;) {
    const unsigned char c = bytes[i];
    bytes[--out] = c;
    const bool after_cr = i > 0 ? bytes[i - 1] == '\r' : after_cr_before;
    if (c == '\n' && !after_cr)
      bytes[--out] = '\r';
  }
  return count + bare;
}

void UnixLineEnds::Convert(std::string_view in, std::string& out) {
  for (char c : in) {
    if (pending_cr_) {
      pending_cr_ = false;
      if (c != '\n')
        out += '\r';
    }
    if (c == '\r')
      pending_cr_ = true;
    else
      out += c;
  }
}

void UnixLineEnds::Finish(std::string& out) {
  if (pending_cr_)
    out += '\r';
  pending_cr_ = false;
}

}  // namespace platform
