#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "judgeadapt/protocol.h"
#include "judgeadapt/result.h"
#include "judgeadapt/verdict.h"

namespace judgeadapt {

// The report with the reason line of a judge error, "judgeadapt: REASON",
// after it; the report alone for a verdict on the answer.
std::string Message(const Verdict& verdict, const std::string& report_text);
std::string ReasonLine(const std::string& reason);

// std::fclose; a test passes WriteFile a close that fails, as a write-back
// to a full disk can, which no test can stage.
int CloseStream(std::FILE* stream);
// Makes or truncates `path` and writes `bytes` into it.
Status WriteFile(const std::string& path, std::string_view bytes,
                 int (*close_stream)(std::FILE*) = CloseStream);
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
