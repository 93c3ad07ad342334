#pragma once

#include <cstddef>

namespace platform {

// The report channel. Write returns 0 or a nonzero error code.
class Output {
 public:
  virtual ~Output() = default;
  virtual int Write(const unsigned char* bytes, std::size_t count) = 0;
};

// Standard output, unbuffered: every call is written at once, so the report
// is complete whenever the process ends. A regular file that takes fewer
// bytes than given (a full disk) gives 101, the old runtime's code for it.
class StandardOutput final : public Output {
 public:
  int Write(const unsigned char* bytes, std::size_t count) override;
};

// A reader that has gone away must show up as a failed write, not as a
// process killed by SIGPIPE.
void IgnoreBrokenPipe();

}  // namespace platform
