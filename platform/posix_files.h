#pragma once

#include <string>
#include <string_view>

#include "platform/files.h"

namespace platform {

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
