#include "matchsolve/input_files.h"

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
  return platform::OpenRegularFile(*path_, handle);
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
