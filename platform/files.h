#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// What the checkers ask for in one read, into one fixed buffer per file: a
// file of any size costs the same memory, and a gigabyte takes 8192 reads.
inline constexpr std::size_t kReadBufferSize = 128 * 1024;

// Opening and reading files by name. Every call returns 0 or a nonzero
// operating-system error code; a result is an out-parameter.
class Files {
 public:
  using Handle = int;

  virtual ~Files() = default;
  virtual int Open(std::string_view name, Handle& handle) = 0;
  // Reads up to `capacity` bytes; `got` is 0 only at the physical end.
  virtual int Read(Handle handle, unsigned char* buffer, std::size_t capacity,
                   std::size_t& got) = 0;
  virtual int Close(Handle handle) = 0;
};

// The real file system. A name is looked up as given first; when no entry
// has exactly that name, the entries of the current directory whose names
// equal it ignoring ASCII case are taken, the first in byte order. The old
// target matched names without regard to case, and contest files arrive
// as "MATCH.OUT", "match.out" or "Match.Out".
//
// Only a regular file (after following symbolic links) opens: a directory,
// FIFO or device fails with EACCES, so nothing can hang on it.
class PosixFiles final : public Files {
 public:
  int Open(std::string_view name, Handle& handle) override;
  int Read(Handle handle, unsigned char* buffer, std::size_t capacity, std::size_t& got) override;
  int Close(Handle handle) override;
};

// Opens the file at `path` when it is a regular file (after following
// symbolic links); anything else fails with EACCES without blocking.
int OpenRegularFile(const std::string& path, Files::Handle& handle);

}  // namespace platform
