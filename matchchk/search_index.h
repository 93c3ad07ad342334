#pragma once

#include <cstdint>
#include <optional>

#include "matchchk/prefix_trie.h"
#include "matchchk/search_tables.h"
#include "matchchk/state_queue.h"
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
  // Forgets the last search and indexes these collections.
  void Start(const Collection& collection1, const Collection& collection2);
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
  // The strings of side `other` that agree with the `remainder` bytes at
  // `text` and may improve a state, or nothing when every string must be
  // compared: a byte outside A to Z, which only tests give the search, has
  // no place in a trie.
  std::optional<StringMask> Candidates(int other, const unsigned char* text, int remainder);

 private:
  StateQueue Queue;
  PrefixTrie Tries[2];  // of collection 1 and collection 2
  bool TriesBuilt = false;
  // By side and remainder: the strings j for which (side, j, remainder) has
  // been offered a way by a string that covers a remainder.
  StringMask Offered[2][kOffsets];
};

}  // namespace matchchk
