#pragma once

#include "platform/files.h"
#include "platform/heap.h"
#include "platform/output.h"

namespace matchsolve {

enum ExitCode : int {
  kSuccess = 0,   // the answer written, or the help
  kBadInput = 1,  // the task input failed the checker's reading rules
  kUsage = 2,
  kNoAnswer = 3,  // the solver gave up, or the answer could not be written
};

struct SolveChannels {
  platform::Files& files;      // serves the task input
  platform::Output& messages;  // the checker's error lines
  platform::Output& answer;    // the answer file, written at once or not at all
  platform::Heap& heap;
};

// Reads the task input under the checker's rules, solves it with the
// checker's own search and writes the optimal answer. Gives the exit code.
int RunMatchSolve(const SolveChannels& channels);

}  // namespace matchsolve
