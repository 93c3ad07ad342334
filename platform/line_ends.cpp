#include "platform/line_ends.h"

#include <cstring>

namespace platform {

std::optional<LineEnds> LineEndsFromName(std::string_view name) {
  if (name == "dos")
    return LineEnds::kDos;
  if (name == "keep")
    return LineEnds::kKeep;
  return std::nullopt;
}

std::size_t DosLineEnds::Convert(const unsigned char* in, std::size_t count, unsigned char* out) {
  const unsigned char* end = in + count;
  unsigned char* written = out;
  while (in < end) {
    // Whole lines move at once; only an LF needs a look at the byte before.
    const void* found = std::memchr(in, '\n', static_cast<std::size_t>(end - in));
    const unsigned char* lf = found ? static_cast<const unsigned char*>(found) : end;
    std::size_t span = static_cast<std::size_t>(lf - in);
    if (span > 0) {
      after_cr_ = in[span - 1] == '\r';
      std::memmove(written, in, span);
      written += span;
      in += span;
    }
    if (in == end)
      break;
    ++in;
    if (!after_cr_)
      *written++ = '\r';
    *written++ = '\n';
    after_cr_ = false;
  }
  return static_cast<std::size_t>(written - out);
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
