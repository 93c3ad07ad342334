#pragma once

#include <cstdint>
#include <optional>

#include "matchchk/prefix_trie.h"
#include "matchchk/search_tables.h"
#include "matchchk/types.h"

namespace reference {

// The search's literal selection, the reference that the checker's index is
// held against: a scan of all states of the tables for the next one, and a
// comparison of every string against every remainder.
class FullScan {
 public:
  explicit FullScan(const matchchk::SearchTables& tables) : tables_(tables) {}

  void Start(const matchchk::Collection& collection1, const matchchk::Collection& collection2) {
    counts_[0] = collection1.Count;
    counts_[1] = collection2.Count;
  }
  void Reached(int, std::int32_t, std::int32_t) {}
  // The unsettled state of least Dist; among equal ones the first in the
  // order side, string number, offset.
  int TakeNext() const {
    std::int32_t least = matchchk::kUnreached;
    int selected = -1;
    for (int side = 0; side <= 1; ++side) {
      for (int str_no = 1; str_no <= counts_[side]; ++str_no) {
        for (int offset = 0; offset < matchchk::kOffsets; ++offset) {
          const int i = matchchk::StateIndex(side, str_no, offset);
          if (tables_.Settled[i] == 0 && tables_.Dist[i] < least) {
            least = tables_.Dist[i];
            selected = i;
          }
        }
      }
    }
    return selected;
  }
  std::optional<matchchk::StringMask> Candidates(int, const unsigned char*, int) const {
    return std::nullopt;
  }

 private:
  const matchchk::SearchTables& tables_;
  int counts_[2] = {0, 0};
};

}  // namespace reference
