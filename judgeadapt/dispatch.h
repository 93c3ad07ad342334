#pragma once

// The dispatcher: a verdict goes to the judge through the protocol's own
// delivery, and to standard error when that fails.

#include <string>

#include "judgeadapt/protocol.h"
#include "judgeadapt/verdict.h"

namespace judgeadapt {

// Gives the verdict and the message to the judge the protocol's way and
// returns the exit code. A message that cannot be delivered turns into a
// judge error told on standard error. For faults before the checker ran,
// the report is empty.
int Deliver(const ProtocolRules& rules, const JudgeFiles& files, const Verdict& verdict,
            const std::string& report_text);

}  // namespace judgeadapt
