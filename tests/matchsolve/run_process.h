#pragma once

#include <string>
#include <vector>

namespace matchsolve_test {

enum class StdoutTo { kPipe, kDevFull };

struct ProcessOptions {
  std::string stdin_bytes;
  std::string working_directory;  // empty: the test's own
  StdoutTo stdout_to = StdoutTo::kPipe;
};

struct ProcessResult {
  std::string failure;  // why the run could not be made; empty when it was
  std::string out;
  std::string err;
  int exit_code = -1;  // -1 when it did not exit normally
  int signal = 0;
};

// Runs `binary` with `args` (no shell), feeding `stdin_bytes` and capturing
// standard output and standard error apart. A child still running after
// 30 s is killed, so that a hang fails the test instead of stalling it.
ProcessResult RunProcess(const std::string& binary, const std::vector<std::string>& args,
                         const ProcessOptions& options = {});

}  // namespace matchsolve_test
