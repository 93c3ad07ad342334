#include "matchsolve/input_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace matchsolve {

int InputFiles::Open(std::string_view name, Handle& handle) {
  if (name != kTaskInputName)
    return ENOENT;
  if (!path_) {
    handle = STDIN_FILENO;
    return 0;
  }
  // O_NONBLOCK keeps a FIFO without a writer from blocking the open; the
  // type test below then refuses it.
  int fd = open(path_->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return errno;
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return EACCES;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  handle = fd;
  return 0;
}

int InputFiles::Read(Handle handle, unsigned char* buffer, std::size_t capacity, std::size_t& got) {
  return posix_.Read(handle, buffer, capacity, got);
}

int InputFiles::Close(Handle handle) {
  // Standard input stays open, so no later open can land on descriptor 0.
  if (handle == STDIN_FILENO)
    return 0;
  return posix_.Close(handle);
}

}  // namespace matchsolve
