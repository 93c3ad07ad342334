#include "matchchk/search/search.h"

#include <memory>
#include <new>

#include "matchchk/heap_blocks.h"
#include "matchchk/matchchk.h"
#include "matchchk/search/engine.h"
#include "matchchk/search/index.h"

namespace matchchk {

bool SolveTask(TextIo& io, platform::Heap& heap, const SolverRun& run) {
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
  return RunSearch(*index, observer, io, heap, run, tables);
}

}  // namespace matchchk
