#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_process.h"

namespace matchsolve_test {

using testing_support::RunOptions;
using testing_support::RunResult;

// Runs matchsolve with `args` and `stdin_bytes`, capturing standard output
// and standard error apart.
RunResult Solve(const std::vector<std::string>& args, const std::string& stdin_bytes = "",
                const RunOptions& base = {});

// Success when matchchk, given `input` as "match.in" and `answer` as
// "MATCH.OUT", exits 0 with the accepting last line.
testing::AssertionResult AcceptedByMatchchk(const std::string& input, const std::string& answer);

// A private temporary directory, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // The path of a new file `name` holding `bytes`.
  std::string Write(const std::string& name, const std::string& bytes) const;

 private:
  std::string path_;
};

}  // namespace matchsolve_test
