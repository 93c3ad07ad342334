#pragma once

#include <cstdint>

#include "matchchk/types.h"
#include "platform/platform.h"

namespace matchchk {

// Everything one run produces. All fields start zero or empty.
struct CheckerState {
  Collection Collection1;
  Collection Collection2;
  std::int32_t ReportedLength = 0;
  Representation Answer1;
  Representation Answer2;
  bool AnswerRejected = false;
  Representation Tester1;
  Representation Tester2;
  std::int32_t TesterLength = 0;
  std::int16_t AnswerReadStatus = 0;
};

// The exit codes of a run.
enum ExitCode : int {
  kAccepted = 0,
  // The fault lies on the judge's side: a bad "match.in", or the checker's
  // own solver failed or was proved wrong.
  kJudgeSideFault = 101,
  kNotAccepted = 102,
  kAnswerUnreadable = 103,
};

// Runs the whole check once: reads "match.in" and "MATCH.OUT", verifies the
// answer, solves the task and compares. Gives the exit code.
int RunMatchCheck(const platform::Platform& platform, CheckerState& state);

}  // namespace matchchk
