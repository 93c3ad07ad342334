// The system's own call, for the programs built here: the C++ library's
// file-system code would add 1.5 MB to a program and ten page faults to
// each start.
#include <sys/stat.h>

#include "platform/regular_file.h"

namespace platform {

int CheckRegularFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) ? kNotRegularFile : 0;
}

}  // namespace platform
