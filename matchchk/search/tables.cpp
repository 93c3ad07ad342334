/*
 * Takes the four search tables in a fixed order, stopping at the first that fails, so later ones
 * are then not requested.
 */
#include "matchchk/search/tables.h"

#include "matchchk/heap_blocks.h"

namespace matchchk {

bool TakeSearchTables(TextIo& io, platform::Heap& heap, SearchTables& tables) {
  return TakeBlock(heap, io, kDistBlock, tables.Dist) &&
         TakeBlock(heap, io, kPrevStateBlock, tables.PrevState) &&
         TakeBlock(heap, io, kPrevStepBlock, tables.PrevStep) &&
         TakeBlock(heap, io, kSettledBlock, tables.Settled);
}

}  // namespace matchchk
