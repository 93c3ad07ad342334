#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/run_process.h"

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

// Runs `binary` with no arguments in a fresh temporary directory holding
// `entries` (in place of `options.working_directory`); removes the
// directory afterwards.
RunResult RunChecker(const std::string& binary, const std::vector<Entry>& entries,
                     const RunOptions& options = {});

// The bytes of a text with every "\n" written as CR LF, for readable fixtures.
std::string Dos(const std::string& text);

}  // namespace testing_support
