#pragma once

#include <string>

#include "judgeadapt/protocol.h"
#include "judgeadapt/verdict.h"

namespace judgeadapt {

inline constexpr const char* kKattisMessageFile = "judgemessage.txt";
inline constexpr const char* kKattisErrorFile = "judgeerror.txt";

// Gives the verdict and the message (the checker's report, and for a judge
// error a line "judgeadapt: REASON") to the judge the protocol's way and
// returns the exit code. A message that cannot be delivered turns into a
// judge error. For faults before any checker ran, the report is empty.
int Deliver(const ProtocolRules& rules, const JudgeFiles& files, const Verdict& verdict,
            const std::string& report_text);

}  // namespace judgeadapt
