#pragma once

#include <cstdint>

#include "matchchk/search/state.h"
#include "matchchk/search/tables.h"
#include "matchchk/text_io.h"
#include "matchchk/types.h"
#include "platform/heap.h"

namespace matchchk {

// Rebuilds one writing in each collection by walking PrevState back from
// `end_state`; the second half of SolveTask.
bool RebuildRepresentations(TextIo& io, platform::Heap& heap, const SearchTables& tables,
                            const SearchState& end_state, Representation& representation1,
                            Representation& representation2);

// Writes the first `count` entries of `source` reversed into `target`, then
// exchanges the two references.
void ReverseList(std::int16_t*& source, std::int16_t*& target, std::int16_t count);

}  // namespace matchchk
