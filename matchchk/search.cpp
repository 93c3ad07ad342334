#include "matchchk/search.h"

#include <memory>
#include <new>

#include "matchchk/heap_blocks.h"
#include "matchchk/search_engine.h"
#include "matchchk/search_index.h"

namespace matchchk {

bool SolveTask(TextIo& io, platform::Heap& heap, const Collection& collection1,
               const Collection& collection2, std::int32_t& optimum,
               Representation& representation1, Representation& representation2) {
  // Not on the checker's heap, whose blocks stay as they always were, and
  // not on the stack, which is 1 MB on Windows: about a megabyte, of which
  // a run touches only the pages its collections need.
  std::unique_ptr<SearchIndex> index(new (std::nothrow) SearchIndex);
  if (!index) {
    io.WriteLine(kOutOfMemoryLine);
    return false;
  }
  NoObserver observer;
  SearchTables tables;
  return SolveTaskWith(*index, observer, io, heap, collection1, collection2, optimum,
                       representation1, representation2, tables);
}

}  // namespace matchchk
