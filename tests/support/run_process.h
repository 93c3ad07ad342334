#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/run_process.h"

namespace testing_support {

// RunChild for a test: a run that cannot be made or is killed for its time
// also fails the test.
inline RunResult RunProcess(const std::string& binary, const std::vector<std::string>& args,
                            const RunOptions& options = {}) {
  RunResult result = RunChild(binary, args, options);
  if (!result.failure.empty())
    ADD_FAILURE() << binary << ": " << result.failure;
  return result;
}

}  // namespace testing_support
