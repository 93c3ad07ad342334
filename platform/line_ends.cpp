#include "platform/line_ends.h"

namespace platform {

std::optional<LineEnds> LineEndsFromName(std::string_view name) {
  if (name == "dos")
    return LineEnds::kDos;
  if (name == "keep")
    return LineEnds::kKeep;
  return std::nullopt;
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
