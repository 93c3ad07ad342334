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
  using Lf = OneByte<'\n'>;
  using Cr = OneByte<'\r'>;
  const unsigned char* end = bytes + count;
  auto before = [&](const unsigned char* at) -> unsigned char {
    return at > bytes ? at[-1] : after_cr_ ? '\r' : 0;
  };
  // The library's search for an LF is the fastest pass there is, and text
  // without one needs no more. Text with LFs mostly has no bare one, which
  // a search shows faster than a count.
  const auto* lf = static_cast<const unsigned char*>(std::memchr(bytes, '\n', count));
  if (lf == nullptr)
    return 0;
  const unsigned char* bare = FindUnguarded<Lf, Cr>(lf, end, before(lf));
  if (bare == end)
    return 0;
  return CountUnguarded<Lf, Cr>(bare, end, before(bare));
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
