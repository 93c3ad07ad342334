/*
 * Recovers both writings by following the stored previous states from the end state to the start
 * marker, adding each step's string to the list of its side. The lists come out backwards, so both
 * are reversed through one shared scratch block.
 */
#include "matchchk/search/rebuild.h"

#include <utility>

#include "matchchk/heap_blocks.h"
#include "matchchk/matchchk.h"
#include "matchchk/search/state.h"

namespace matchchk {

void ReverseList(std::int16_t*& source, std::int16_t*& target, std::int16_t count) {
  for (int i = 1; i <= count; ++i)
    target[i - 1] = source[count - i];
  // Only the pointers change places: the list now owns the block just written, and its old block
  // serves as scratch for the next call.
  std::swap(source, target);
}

bool RebuildRepresentations(TextIo& io, platform::Heap& heap, const SearchTables& tables,
                            const SearchState& end_state, Representation& representation1,
                            Representation& representation2) {
  std::int16_t* scratch = nullptr;
  if (!TakeBlock(heap, io, kRepresentationBlock, representation1.Entries) ||
      !TakeBlock(heap, io, kRepresentationBlock, representation2.Entries) ||
      !TakeBlock(heap, io, kRepresentationBlock, scratch)) {
    return false;
  }
  representation1.Count = 0;
  representation2.Count = 0;
  // The walk meets the strings from last to first.
  for (SearchState state = end_state; state.Side != kBeforeStart.Side;) {
    const int index = StateIndex(state);
    const SearchStep step = tables.GetPrevStep(index);
    Representation& list = step.Side == 0 ? representation1 : representation2;
    // Counted before the write, so a chain that is too long or loops ends in an error.
    if (++list.Count > kMaxEntries) {
      io.WriteLine(kInternalErrorLine);
      return false;
    }
    list.Entries[list.Count - 1] = step.StrNo;
    // A start state has a step too, its own string, which is recorded before kBeforeStart ends the
    // loop.
    state = tables.GetPrevState(index);
  }
  ReverseList(representation1.Entries, scratch, representation1.Count);
  ReverseList(representation2.Entries, scratch, representation2.Count);
  return true;
}

}  // namespace matchchk
