#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// A large part of a file, behind its `bytes` and before `suffix`, written
// piece by piece: a forked child's peak memory counts the resident pages of
// the test process, so the test must never hold such a file.
struct Bulk {
  enum class Fill { kNone, kHole, kRandom };
  Fill fill = Fill::kNone;
  std::uint64_t size = 0;
  std::string alphabet;  // kRandom: the bytes drawn from; empty means all 256
  std::uint64_t seed = 1;
  std::string suffix;
};

// One entry to lay into the run's directory: a regular file with the given
// bytes, unless `kind` says otherwise.
struct Entry {
  enum class Kind { kFile, kDirectory, kFifo, kSymlink };
  std::string name;
  std::string bytes;  // file contents, or the target of a symbolic link
  Kind kind = Kind::kFile;
  Bulk bulk = {};  // kFile only
};

// kRegularFile: a file outside the run's directory, whose contents become
// the result's output once the checker has ended.
enum class Stdout { kPipe, kClosed, kDevFull, kBrokenPipe, kRegularFile };

struct RunOptions {
  Stdout stdout_mode = Stdout::kPipe;
  int timeout_seconds = 20;
};

struct RunResult {
  std::string output;  // everything the checker wrote to standard output
  int exit_code = -1;  // -1 when it did not exit normally
  int signal = 0;      // the signal that ended it, if any
  bool timed_out = false;
  long peak_memory_kb = 0;  // maximum resident set size of the child
};

// Runs `binary` with no arguments in a fresh temporary directory holding
// `entries`, with standard input from /dev/null; removes the directory
// afterwards.
RunResult RunChecker(const std::string& binary, const std::vector<Entry>& entries,
                     const RunOptions& options = {});

// The bytes of a text with every "\n" written as CR LF, for readable fixtures.
std::string Dos(const std::string& text);

}  // namespace testing_support
