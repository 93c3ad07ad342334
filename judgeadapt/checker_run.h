#pragma once

#include <string>

#include "judgeadapt/report.h"
#include "judgeadapt/result.h"
#include "judgeadapt/signals.h"

namespace judgeadapt {

struct CheckerOutcome {
  enum class Kind { kExited, kSignaled, kTimedOut, kStopped };
  Kind kind;
  int code = 0;  // the exit code, or the signal that ended the checker
};

// Runs `checker` (an absolute path) with no arguments in `dir`: standard
// input and standard error on /dev/null, standard output into `report`, in
// a process group of its own that is killed when the time is up, when the
// adapter is told to stop, and after the checker ends (its leftovers).
Result<CheckerOutcome> RunChecker(const std::string& checker, const std::string& dir,
                                  int timeout_seconds, SignalWatch& signals, Report& report);

}  // namespace judgeadapt
