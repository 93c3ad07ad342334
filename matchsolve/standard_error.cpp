/*
 * Writes a whole buffer to standard error, resuming after partial writes and interrupts, and
 * returns 0 or an errno value.
 */
#include "matchsolve/standard_error.h"

#include <unistd.h>

#include <cerrno>

namespace matchsolve {

int StandardError::Write(const unsigned char* bytes, std::size_t count) {
  while (count > 0) {
    ssize_t n = write(STDERR_FILENO, bytes, count);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      return errno;
    }
    // No error is set for zero bytes written, and retrying could loop forever.
    if (n == 0)
      return EIO;
    bytes += n;
    count -= static_cast<std::size_t>(n);
  }
  return 0;
}

}  // namespace matchsolve
