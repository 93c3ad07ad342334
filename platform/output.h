#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// The report channel. Write returns 0 or a nonzero error code.
class Output {
 public:
  virtual ~Output() = default;
  virtual int Write(const unsigned char* bytes, std::size_t count) = 0;
};

// The bytes of `text` through `output`; 0 or its error code.
int WriteText(Output& output, std::string_view text);

}  // namespace platform
