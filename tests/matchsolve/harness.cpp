/*
 * Helpers for the matchsolve tests: one runs the solver on given input bytes, the other hands an
 * answer to the real matchchk and turns its exit code and last line into a GoogleTest result.
 */
#include "tests/matchsolve/harness.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "tests/support/run_checker.h"

namespace matchsolve_test {

namespace fs = std::filesystem;

RunResult Solve(const std::vector<std::string>& args, const std::string& stdin_bytes,
                const RunOptions& base) {
  // Works on a copy; the two fields set below override whatever `base` held.
  RunOptions options = base;
  options.stdin_bytes = stdin_bytes;
  options.capture_stderr = true;
  return testing_support::RunProcess(MATCHSOLVE_BINARY, args, options);
}

testing::AssertionResult AcceptedByMatchchk(const std::string& input, const std::string& answer) {
  const RunResult run =
      testing_support::RunChecker(MATCHCHK_BINARY, {{"match.in", input}, {"MATCH.OUT", answer}});
  const std::string accepted = "RESULT: Solution ACCPETED!\r\n";
  // The size check must come first: with a shorter output the unsigned subtraction would wrap and
  // compare would throw.
  const bool last_line_accepts =
      run.output.size() >= accepted.size() &&
      run.output.compare(run.output.size() - accepted.size(), accepted.size(), accepted) == 0;
  if (run.exit_code == 0 && last_line_accepts)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "matchchk exit " << run.exit_code << ", report:\n"
                                     << run.output;
}

}  // namespace matchsolve_test
