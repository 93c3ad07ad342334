#include "matchchk/search.h"

#include "matchchk/search_engine.h"
#include "matchchk/search_index.h"

namespace matchchk {

bool SolveTask(TextIo& io, platform::Heap& heap, const Collection& collection1,
               const Collection& collection2, std::int32_t& optimum,
               Representation& representation1, Representation& representation2) {
  // In this frame, not on the checker's heap: about a megabyte, of which a
  // run touches only the pages its collections need.
  SearchIndex index;
  NoObserver observer;
  SearchTables tables;
  return SolveTaskWith(index, observer, io, heap, collection1, collection2, optimum,
                       representation1, representation2, tables);
}

}  // namespace matchchk
