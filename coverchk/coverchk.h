#pragma once

#include <array>
#include <cstdint>

#include "platform/files.h"
#include "platform/output.h"

namespace coverchk {

// Exit codes of the verdicts.
inline constexpr int kExitCorrect = 1;
inline constexpr int kExitBadInput = 101;
inline constexpr int kExitWrongAnswer = 102;
inline constexpr int kExitNoAnswerFile = 103;

// Every integer of the check is signed 16-bit, as on the old target.
inline constexpr std::int16_t MAX_C = 200;
inline constexpr std::int16_t MAX_R = 100;

// The task's tables, fixed in size: M[i][j] is the value given for course
// i+1 and requirement j+1; ok[j] becomes 1 once a named course satisfies
// requirement j+1.
extern std::int16_t C;
extern std::int16_t R;
extern std::array<std::array<std::int16_t, MAX_R>, MAX_C> M;
extern std::array<std::int16_t, MAX_R> ok;

// Reads "lazy.in" and "lazy.out" through `files`, writes the one verdict
// line to `output` and returns the exit code. It resets the tables first,
// so it may run many times in one process.
int RunCoverCheck(platform::Files& files, platform::Output& output);

}  // namespace coverchk
