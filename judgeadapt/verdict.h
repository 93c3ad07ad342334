#pragma once

#include <string>
#include <string_view>

#include "judgeadapt/checker_run.h"
#include "judgeadapt/task.h"

namespace judgeadapt {

struct Verdict {
  enum class Kind { kAccepted, kWrongAnswer, kJudgeError };
  Kind kind;
  std::string reason;  // for a judge error: one line saying what went wrong
};

inline constexpr std::string_view kMatchAccepted = "RESULT: Solution ACCPETED!";

// How the checker's ending reads as a verdict. `last_line` is the report's
// last line; `timeout_seconds` only words the reason of a timeout.
Verdict MapOutcome(Task task, const CheckerOutcome& outcome, std::string_view last_line,
                   int timeout_seconds);

}  // namespace judgeadapt
