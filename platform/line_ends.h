#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// How the line ends of a file a judge gives are read.
enum class LineEnds {
  kDos,   // every LF that does not follow a CR reads as CR LF
  kKeep,  // the bytes as they are
};

// The value of a "--line-ends" option, as every command line here reads it:
// the rule that "dos" or "keep" names, or the usage error's message.
struct LineEndsValue {
  std::optional<LineEnds> rule;
  std::string problem;  // when there is no rule
};
LineEndsValue ParseLineEnds(std::string_view value);

// CR LF to LF over a stream that arrives in pieces; every other byte, a lone
// CR included, is kept.
class UnixLineEnds {
 public:
  void Convert(std::string_view in, std::string& out);
  // Gives out a CR held back at the end of the last piece.
  void Finish(std::string& out);

 private:
  bool pending_cr_ = false;
};

}  // namespace platform
