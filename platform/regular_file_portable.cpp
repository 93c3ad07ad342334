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

}  // namespace platform
