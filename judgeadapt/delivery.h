#pragma once

// The channels through which the protocols give the judge a verdict and its
// message: files, standard output and standard error.

#include <string>
#include <string_view>

#include "judgeadapt/result.h"
#include "judgeadapt/verdict.h"

namespace judgeadapt {

// The report with the reason line of a judge error, "judgeadapt: REASON",
// after it; the report alone for a verdict on the answer.
std::string Message(const Verdict& verdict, const std::string& report_text);
std::string ReasonLine(const std::string& reason);

// Makes or truncates `path` and writes `bytes` into it.
Status WriteFile(const std::string& path, std::string_view bytes);
Status ToStandardOutput(std::string_view text);
// Nothing is left to tell when standard error itself fails.
void ToStandardError(std::string_view text);

}  // namespace judgeadapt
