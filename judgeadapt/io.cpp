/*
 * Works on raw descriptors and turns errno into an Error that names what failed. WriteFile opens
 * the path, leaves the bytes to WriteAll and closes the descriptor whether or not the write
 * succeeded.
 */
#include "judgeadapt/io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace judgeadapt {

void OpenMissingStandardDescriptors() {
  // Goes upwards because open() gives the lowest free number: with 0 and 1 both closed, trying 1
  // first would get 0.
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) < 0 && errno == EBADF) {
      // open() takes the lowest free descriptor, which is this one.
      if (open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY) != fd)
        return;
    }
  }
}

Error SystemError(const std::string& what, int error) {
  return Error{what + ": " + std::strerror(error)};
}

Status WriteAll(int fd, std::string_view bytes, const std::string& name) {
  while (!bytes.empty()) {
    ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0)
      return SystemError("cannot write " + name, errno);
    // After a short write only the rest is offered again: 4 of 10 bytes taken leaves 6.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return Ok();
}

Status WriteFile(const std::string& path, std::string_view bytes) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0)
    return SystemError("cannot create " + path, errno);
  Status written = WriteAll(fd, bytes, path);
  // close() reports a failed write-back, which must not be lost.
  if (close(fd) != 0 && written.ok())
    return SystemError("cannot write " + path, errno);
  return written;
}

}  // namespace judgeadapt
