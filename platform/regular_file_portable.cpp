// In standard C++ alone, for the one-file sources that a judge compiles.
#include <filesystem>
#include <system_error>

#include "platform/regular_file.h"

namespace platform {

int CheckRegularFile(const std::string& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  return !error && !std::filesystem::is_regular_file(status) ? kNotRegularFile : 0;
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  if (!std::filesystem::exists(a, error) || !std::filesystem::exists(b, error))
    return a == b;
  const bool same = std::filesystem::equivalent(a, b, error);
  return !error && same;
}

}  // namespace platform
