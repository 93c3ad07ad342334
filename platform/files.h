#pragma once

#include <cstddef>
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

}  // namespace platform
