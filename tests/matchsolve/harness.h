#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/line_ends.h"
#include "tests/support/run_process.h"
#include "tests/support/temp_dir.h"

namespace matchsolve_test {

using testing_support::RunOptions;
using testing_support::RunResult;

// Runs matchsolve with `args` and `stdin_bytes`, capturing standard output
// and standard error apart.
RunResult Solve(const std::vector<std::string>& args, const std::string& stdin_bytes = "",
                const RunOptions& base = {});

using reference::AsTheCheckerReads;

// Success when matchchk, given `input` as "match.in" and `answer` as
// "MATCH.OUT", exits 0 with the accepting last line.
testing::AssertionResult AcceptedByMatchchk(const std::string& input, const std::string& answer);

using testing_support::TempDir;

}  // namespace matchsolve_test
