#pragma once

#include <cstdint>

#include "platform/files.h"
#include "platform/output.h"

namespace coverchk {

// The most courses and requirements a table may hold. Every integer of the
// check is signed 16-bit, as on the old target.
constexpr std::int16_t MAX_C = 200;
constexpr std::int16_t MAX_R = 100;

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
