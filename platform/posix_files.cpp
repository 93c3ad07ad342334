/*
 * Opens and reads files by descriptor, reporting failures as errno values. Open first settles
 * which directory entry a name stands for, then OpenRegularFile opens that entry and checks its
 * type. The descriptor becomes the handle that Read and Close take.
 */
#include "platform/posix_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

namespace platform {
namespace {

unsigned char LowerAscii(unsigned char c) {
  return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(static_cast<unsigned char>(a[i])) !=
        LowerAscii(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// The entry of the current directory that `name` stands for, or nothing.
std::optional<std::string> ResolveName(const std::string& name) {
  struct stat info;
  // lstat does not follow links, so a dangling link counts as found and the later open reports its
  // error.
  if (lstat(name.c_str(), &info) == 0)
    return name;
  // The search below covers the current directory alone, so a name with a slash must match
  // exactly.
  if (name.find('/') != std::string::npos)
    return std::nullopt;
  DIR* dir = opendir(".");
  if (dir == nullptr)
    return std::nullopt;
  std::optional<std::string> best;
  while (const dirent* entry = readdir(dir)) {
    std::string_view candidate = entry->d_name;
    // readdir promises no order; keeping the smallest name makes the choice repeatable:
    // "MATCH.OUT" wins over "Match.Out", and that over "match.out".
    if (EqualIgnoringAsciiCase(candidate, name) && (!best || candidate < *best)) {
      best = std::string(candidate);
    }
  }
  closedir(dir);
  return best;
}

}  // namespace

int OpenRegularFile(const std::string& path, Files::Handle& handle) {
  // O_NONBLOCK keeps a FIFO without a writer from blocking the open; the
  // type test below then refuses it.
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return errno;
  struct stat info;
  // Testing the descriptor, not the path, judges the very file that was opened.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return EACCES;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  handle = fd;
  return 0;
}

int PosixFiles::Open(std::string_view name, Handle& handle) {
  std::optional<std::string> path = ResolveName(std::string(name));
  if (!path)
    return ENOENT;
  return OpenRegularFile(*path, handle);
}

int PosixFiles::Read(Handle handle, unsigned char* buffer, std::size_t capacity, std::size_t& got) {
  for (;;) {
    ssize_t n = read(handle, buffer, capacity);
    if (n >= 0) {
      got = static_cast<std::size_t>(n);
      return 0;
    }
    // A signal that interrupts the read before any byte arrives is no failure, so the read is
    // tried again.
    if (errno != EINTR)
      return errno;
  }
}

int PosixFiles::Close(Handle handle) {
  return close(handle) == 0 ? 0 : errno;
}

}  // namespace platform
