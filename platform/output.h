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

// An open file descriptor, standard output or standard error, unbuffered:
// every call is written at once, so the report is complete whenever the
// process ends. A regular file that takes fewer bytes than given (a full
// disk) gives 101, the old runtime's code for it.
class DescriptorOutput final : public Output {
 public:
  explicit DescriptorOutput(int fd) : fd_(fd) {}

  int Write(const unsigned char* bytes, std::size_t count) override;

 private:
  int fd_;
};

// A reader that has gone away must show up as a failed write, not as a
// process killed by SIGPIPE.
void IgnoreBrokenPipe();

}  // namespace platform
