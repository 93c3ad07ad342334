#pragma once

// What the adapter makes of a checker's run: the verdict a judge is given.

#include <string>

namespace judgeadapt {

struct Verdict {
  enum class Kind { kAccepted, kWrongAnswer, kJudgeError };
  Kind kind;
  std::string reason;  // for a judge error: one line saying what went wrong
  // The jury's lines, which open the message: empty for an acceptance.
  std::string jury = {};
  // The line for the team, where the protocol has a place for it and the
  // judge asked for it; else empty.
  std::string team = {};
  // Who tells the reason of a judge error: judgeadapt, or a one-file
  // checker by its own name.
  std::string program = "judgeadapt";
};

}  // namespace judgeadapt
