#pragma once

// The door of the checker's search: the rest of the checker and the tools
// solve a task through this header alone.

#include "matchchk/search/state.h"
#include "matchchk/text_io.h"
#include "platform/heap.h"

namespace matchchk {

// Finds the length of the shortest string that both collections can write
// (0 when none can), and one writing of it in each collection when an end
// state is reached. False after "ERROR: Out of memory!" or
// kInternalErrorLine.
bool SolveTask(TextIo& io, platform::Heap& heap, const SolverRun& run);

}  // namespace matchchk
