#pragma once

#include "platform/files.h"
#include "platform/output.h"

namespace coverchk {

// The exit codes of the verdicts.
enum ExitCode : int {
  kCorrect = 1,
  kBadInput = 101,
  kWrongAnswer = 102,
  kNoAnswerFile = 103,
};

// Reads "lazy.in" and "lazy.out" through `files`, writes the one verdict
// line to `output` and returns the exit code. It sets every table it reads
// first, so it may run many times in one process.
int RunCoverCheck(platform::Files& files, platform::Output& output);

}  // namespace coverchk
