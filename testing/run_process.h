#pragma once

#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// Where the child's standard output goes: a pipe the caller reads, closed,
// /dev/full, a pipe whose reader has gone, or a regular file whose
// contents become the output once the child has ended.
enum class Stdout { kPipe, kClosed, kDevFull, kBrokenPipe, kRegularFile };

struct RunOptions {
  Stdout stdout_mode = Stdout::kPipe;
  // A child still running after this is killed, so that a hang fails the
  // run instead of stalling it.
  int timeout_seconds = 20;
  std::optional<std::string> stdin_bytes = std::nullopt;  // fed through a pipe; none: stdin_file
  std::string working_directory = {};                     // empty: the caller's own
  std::vector<std::string> environment = {};              // "NAME=value", each replacing NAME
  bool capture_stderr = false;                            // else the caller's own standard error
  // Standard input without stdin_bytes: this file, opened in the working
  // directory, so that a caller need not hold a large input; empty: /dev/null.
  std::string stdin_file = {};
  // Runs the child under a small static program that takes its peak: a
  // child forked from the caller directly would count the caller's memory.
  bool measure_peak_memory = false;
};

struct RunResult {
  std::string failure;  // why the run could not be made or end; empty when it did
  std::string output;   // standard output, with Stdout::kPipe
  std::string errors;   // standard error, when captured
  int exit_code = -1;   // -1 when it did not exit normally
  int signal = 0;       // the signal that ended it, if any
  bool timed_out = false;
  long peak_memory_kb = 0;  // the child's maximum resident set size, if measured
};

// Runs `binary` with `args` (no shell) in the caller's environment. A run
// that cannot be made or is killed for its time says why in `failure`; it
// fails nothing itself, so that a fuzz target or a tool may use it too.
RunResult RunChild(const std::string& binary, const std::vector<std::string>& args,
                   const RunOptions& options = {});

}  // namespace testing_support
