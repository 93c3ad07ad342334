#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/regular_file.h"

namespace platform {

// What an error code from FileView means, in words.
std::string DescribeError(int error);

// A checker's fixed file names ("match.in", "MATCH.OUT", ...) served from the
// files a judge names: each from a path or from standard input, byte for
// byte; a reader to which CRs matter applies a line-end rule itself. Only
// the C++ standard library
// is used, so that this compiles for any judge's system.
//
// The sources are opened up front by Serve, so that a file the judge failed
// to give is told from what the checker finds in the files. Each name opens
// once, as the checkers ask for each of their files once.
class FileView final : public Files {
 public:
  FileView() = default;
  FileView(const FileView&) = delete;
  FileView& operator=(const FileView&) = delete;
  ~FileView() override;

  // Opens `path` (nullopt: standard input, which may be a pipe) to be read
  // as `name`. 0 or an error code: kNotRegularFile for a directory, FIFO or
  // device, so that nothing can hang on it.
  int Serve(std::string_view name, const std::optional<std::string>& path);

  int Open(std::string_view name, Handle& handle) override;
  int Read(Handle handle, unsigned char* buffer, std::size_t capacity, std::size_t& got) override;
  int Close(Handle handle) override;

  // The first read of a served file that failed: the judge's file, not the
  // checker, is then at fault.
  struct ReadFailure {
    std::string source;  // the path, or "standard input"
    int error;
  };
  const std::optional<ReadFailure>& read_failure() const { return read_failure_; }

 private:
  struct Source {
    std::string name;
    std::string description;
    std::FILE* stream;
    bool owned;  // standard input is left open
    bool handed_out = false;
  };

  std::vector<Source> sources_;
  std::optional<ReadFailure> read_failure_;
};

}  // namespace platform
