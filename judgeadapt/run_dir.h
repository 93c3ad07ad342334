#pragma once

#include <optional>
#include <string>

#include "judgeadapt/result.h"
#include "judgeadapt/signals.h"
#include "platform/line_ends.h"

namespace judgeadapt {

// A directory only this user may enter, made under $TMPDIR (else /tmp), or
// in the current directory when that fails, and removed with everything in
// it by Remove() or, failing that, on destruction.
class RunDirectory {
 public:
  static Result<RunDirectory> Create();

  RunDirectory(RunDirectory&& other) noexcept;
  RunDirectory& operator=(RunDirectory&&) = delete;
  RunDirectory(const RunDirectory&) = delete;
  ~RunDirectory();

  const std::string& path() const { return path_; }
  Status Remove();

 private:
  explicit RunDirectory(std::string path) : path_(std::move(path)) {}
  static Result<RunDirectory> MakeIn(const std::string& parent_name);

  std::string path_;  // empty once removed or moved from
};

// Copies `source` (a path; nullopt for standard input) byte by byte into
// the directory as `name`, with the line ends converted as asked. Gives up
// when a signal asks to stop, as a judge's pipe may never end.
Status PlaceFile(const RunDirectory& dir, const char* name,
                 const std::optional<std::string>& source, platform::LineEnds line_ends,
                 SignalWatch& signals);

}  // namespace judgeadapt
