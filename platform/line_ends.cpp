/*
 * Reads the line-end option and turns CR LF into LF, holding a CR back across Convert calls until
 * the next byte decides.
 */
#include "platform/line_ends.h"

namespace platform {

LineEndsValue ParseLineEnds(std::string_view value) {
  if (value == "dos")
    return {LineEnds::kDos, ""};
  if (value == "keep")
    return {LineEnds::kKeep, ""};
  return {std::nullopt, "--line-ends wants dos or keep, got \"" + std::string(value) + "\""};
}

void UnixLineEnds::Convert(std::string_view in, std::string& out) {
  for (char c : in) {
    if (pending_cr_) {
      pending_cr_ = false;
      // CR CR LF gives CR LF: only the second CR is dropped.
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
