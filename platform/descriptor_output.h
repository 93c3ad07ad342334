#pragma once

#include <cstddef>

#include "platform/output.h"

namespace platform {

// An open file descriptor, standard output or standard error, unbuffered:
// every call is written at once, so the report is complete whenever the
// process ends. A regular file that takes fewer bytes than given (a full
// disk) gives kShortWrite, the old runtime's code for it.
class DescriptorOutput final : public Output {
 public:
  explicit DescriptorOutput(int fd) : fd_(fd) {}

  int Write(const unsigned char* bytes, std::size_t count) override;

 private:
  int fd_;
};

}  // namespace platform
