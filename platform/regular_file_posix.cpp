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

bool SameFile(const std::string& a, const std::string& b) {
  struct stat info_a;
  struct stat info_b;
  if (stat(a.c_str(), &info_a) != 0 || stat(b.c_str(), &info_b) != 0)
    return a == b;
  return info_a.st_dev == info_b.st_dev && info_a.st_ino == info_b.st_ino;
}

}  // namespace platform
