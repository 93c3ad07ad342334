#pragma once

// matchsolve's run, given its channels, so that the tests drive it without
// a process.

#include <string>

#include "platform/files.h"
#include "platform/heap.h"
#include "platform/line_ends.h"
#include "platform/output.h"

namespace matchsolve {

struct SolveChannels {
  platform::Files& files;      // serves the task input
  platform::Output& messages;  // the faults, each a line
  platform::Output& answer;    // the answer file, written at once or not at all
  platform::Heap& heap;
  std::string source;  // the input as messages name it: its path or "standard input"
  platform::LineEnds line_ends = platform::LineEnds::kKeep;  // the input's rule
};

// Reads the task input under the checker's rules, solves it with the
// checker's own search and writes the optimal answer. Gives the exit code
// of solver_cli::ExitCode.
int RunMatchSolve(const SolveChannels& channels);

}  // namespace matchsolve
