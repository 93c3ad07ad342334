#pragma once

// What the adapter makes of a checker's run: the verdict a judge is given.

#include <string>

namespace judgeadapt {

struct Verdict {
  enum class Kind { kAccepted, kWrongAnswer, kJudgeError };
  Kind kind;
  std::string reason;  // for a judge error: one line saying what went wrong
};

}  // namespace judgeadapt
