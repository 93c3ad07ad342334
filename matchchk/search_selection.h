#pragma once

#include <cstdint>

#include "matchchk/search.h"
#include "matchchk/search_tables.h"
#include "matchchk/text_io.h"
#include "matchchk/types.h"
#include "platform/heap.h"

namespace matchchk {

// How the search finds its next state. Both take the same states in the
// same order and leave the same tables: the index costs next to nothing,
// the full scan is the literal one, kept as the reference for the tests.
enum class Selection { kIndexed, kFullScan };

// SolveTask with a chosen selection; SolveTask itself uses kIndexed. When
// `tables` is given it receives the search's four tables once they are
// taken, so that tests can compare what the search left in them.
bool SolveTaskUsing(Selection selection, TextIo& io, platform::Heap& heap,
                    const Collection& collection1, const Collection& collection2,
                    std::int32_t& optimum, Representation& representation1,
                    Representation& representation2, SearchObserver* observer = nullptr,
                    SearchTables* tables = nullptr);

}  // namespace matchchk
