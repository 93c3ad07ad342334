/*
 * Hands a whole buffer to the descriptor, going on after partial or interrupted writes until
 * nothing is left or an error ends it.
 */
#include "platform/descriptor_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/runtime_codes.h"

namespace platform {
namespace {

bool IsRegularFile(int fd) {
  struct stat info;
  return fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

int DescriptorOutput::Write(const unsigned char* bytes, std::size_t count) {
  while (count > 0) {
    ssize_t n = write(fd_, bytes, count);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      return errno;
    }
    // A pipe or terminal may take only part, and the rest is then tried again; a write of 0 bytes
    // would loop forever.
    if (n == 0 || (static_cast<std::size_t>(n) < count && IsRegularFile(fd_))) {
      return kShortWrite;
    }
    bytes += n;
    count -= static_cast<std::size_t>(n);
  }
  return 0;
}

}  // namespace platform
