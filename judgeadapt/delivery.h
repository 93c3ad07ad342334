#pragma once

// The channels through which the protocols give the judge a verdict and its
// message: files, standard output and standard error.

#include <cstdio>
#include <string>
#include <string_view>

#include "judgeadapt/result.h"
#include "judgeadapt/verdict.h"

namespace judgeadapt {

// The jury's lines, the report, and after a judge error the reason line,
// "PROGRAM: REASON".
std::string Message(const Verdict& verdict, const std::string& report_text);
std::string ReasonLine(const Verdict& verdict);

// std::fclose; a test passes WriteFile a close that fails, as a write-back
// to a full disk can, which no test can stage.
int CloseStream(std::FILE* stream);
// Makes or truncates `path` and writes `bytes` into it.
Status WriteFile(const std::string& path, std::string_view bytes,
                 int (*close_stream)(std::FILE*) = CloseStream);
Status ToStandardOutput(std::string_view text);
// Nothing is left to tell when standard error itself fails.
void ToStandardError(std::string_view text);

}  // namespace judgeadapt
