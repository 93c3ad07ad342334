#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/posix_files.h"

namespace matchsolve {

// The one name the task reader asks for.
constexpr std::string_view kTaskInputName = "match.in";

// Serves kTaskInputName from one path taken exactly as given, or from
// standard input when there is no path; every other name is missing. A path
// must lead to a regular file, so a FIFO or a device cannot hang the run.
class InputFiles final : public platform::Files {
 public:
  explicit InputFiles(std::optional<std::string> path) : path_(std::move(path)) {}

  int Open(std::string_view name, Handle& handle) override;
  int Read(Handle handle, unsigned char* buffer, std::size_t capacity, std::size_t& got) override;
  int Close(Handle handle) override;

 private:
  std::optional<std::string> path_;
  platform::PosixFiles posix_;
};

}  // namespace matchsolve
