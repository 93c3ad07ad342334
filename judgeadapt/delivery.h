#pragma once

#include <string>
#include <string_view>

#include "judgeadapt/protocol.h"
#include "judgeadapt/result.h"
#include "judgeadapt/verdict.h"

namespace judgeadapt {

// The jury's lines, the report, and after a judge error the reason line,
// "PROGRAM: REASON".
std::string Message(const Verdict& verdict, const std::string& report_text);
std::string ReasonLine(const Verdict& verdict);

// Makes or truncates `path` and writes `bytes` into it.
Status WriteFile(const std::string& path, std::string_view bytes);
Status ToStandardOutput(std::string_view text);
// Nothing is left to tell when standard error itself fails.
void ToStandardError(std::string_view text);

// Gives the verdict and the message to the judge the protocol's way and
// returns the exit code. A message that cannot be delivered turns into a
// judge error told on standard error. For faults before the checker ran,
// the report is empty.
int Deliver(const ProtocolRules& rules, const JudgeFiles& files, const Verdict& verdict,
            const std::string& report_text);

}  // namespace judgeadapt
