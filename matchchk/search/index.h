#pragma once

#include <cstdint>

#include "matchchk/search/prefix_trie.h"
#include "matchchk/search/state.h"
#include "matchchk/search/state_queue.h"
#include "matchchk/search/tables.h"
#include "matchchk/types.h"

namespace matchchk {

// What makes the checker's search fast: a queue that gives the next state
// without a scan of the tables, and a trie per collection that gives the
// strings agreeing with a remainder without a comparison each. Taken states
// and improvements stay exactly those of the literal search. About a
// megabyte, none of it from the checker's heap, so the heap's blocks stay
// exactly as they are; the caller owns it.
class SearchIndex {
 public:
  // Forgets the last search and indexes these collections, which it keeps
  // a reference to. False when a string holds a byte outside A to Z, which
  // has no place in a trie.
  bool Start(const Collection& collection1, const Collection& collection2);
  // State `index` has gone from `old_dist` (kUnreached when it had no way
  // yet) to the smaller `new_dist`.
  void Reached(int index, std::int32_t old_dist, std::int32_t new_dist) {
    if (old_dist == kUnreached)
      Queue.Insert(index, new_dist);
    else
      Queue.Lower(index, old_dist, new_dist);
  }
  // The unsettled reached state of least Dist, the lowest index among equal
  // ones, or -1 when none is left.
  int TakeNext() { return Queue.TakeLeast(); }

  // Lays the strings of the other side against the remainder of `selected`,
  // which is at `dist`, and calls `offer(index, dist, step)` for each that
  // agrees with it, by ascending number, with the state it leads to: the
  // offers of comparing every string in turn, less those that cannot
  // improve a state.
  template <typename Offer>
  void Relax(const SearchState& selected, std::int32_t dist, Offer offer) {
    const auto other = static_cast<std::int16_t>(1 - selected.Side);
    const String50& partial = Collections[selected.Side]->String(selected.StrNo);
    const int remainder = partial.Length - selected.Offset;
    const int selected_index = StateIndex(selected);
    const int covering_base = StateIndex(other, 1, remainder);
    Candidates(other, partial.Chars + selected.Offset, remainder).ForEach([&](std::int16_t i) {
      const int length = Collections[other]->String(i).Length;
      if (length < remainder)
        offer(selected_index + length, dist, SearchStep{other, i});
      else
        offer(covering_base + (i - 1) * kOffsets, dist + length - remainder, SearchStep{other, i});
    });
  }

 private:
  // The strings of side `other` that agree with the `remainder` bytes at
  // `text` and may improve a state.
  StringMask Candidates(int other, const unsigned char* text, int remainder);

  const Collection* Collections[2] = {};
  StateQueue Queue;
  PrefixTrie Tries[2];  // of collection 1 and collection 2
  // By side and remainder: the strings j for which (side, j, remainder) has
  // been offered a way by a string that covers a remainder.
  StringMask Offered[2][kOffsets];
};

}  // namespace matchchk
