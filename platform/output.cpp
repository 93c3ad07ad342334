#include "platform/output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace platform {
namespace {

constexpr int kShortWrite = 101;

bool IsRegularFile(int fd) {
  struct stat info;
  return fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

int StandardOutput::Write(const unsigned char* bytes, std::size_t count) {
  while (count > 0) {
    ssize_t n = write(STDOUT_FILENO, bytes, count);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      return errno;
    }
    if (n == 0 || (static_cast<std::size_t>(n) < count && IsRegularFile(STDOUT_FILENO))) {
      return kShortWrite;
    }
    bytes += n;
    count -= static_cast<std::size_t>(n);
  }
  return 0;
}

void IgnoreBrokenPipe() {
  std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace platform
