#pragma once

#include <string>

#include "judgeadapt/protocol.h"
#include "judgeadapt/verdict.h"

namespace judgeadapt {

inline constexpr const char* kKattisMessageFile = "judgemessage.txt";

// Gives the verdict and the message (the report, with the reason of a
// judge error after it) to the judge the protocol's way and returns the
// exit code. A message that cannot be delivered turns into a judge error.
int Deliver(Protocol protocol, const JudgeFiles& files, const Verdict& verdict,
            const std::string& report_text);

// For faults before any checker ran: the reason on standard error, and in
// the judge's message file when one is named.
int DeliverJudgeError(Protocol protocol, const JudgeFiles& files, const std::string& reason);

}  // namespace judgeadapt
