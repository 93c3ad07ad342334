#pragma once

#include <cstdint>

#include "matchchk/search/state.h"
#include "matchchk/search/tables.h"
#include "matchchk/types.h"
#include "matchchk/verification.h"

namespace reference {

// The search's literal selection and relaxation, the reference that the
// checker's index is held against: a scan of all states of the tables for
// the next one, and every string of the other side compared with a
// remainder in turn. It takes strings of any bytes.
class FullScan {
 public:
  explicit FullScan(const matchchk::SearchTables& tables) : tables_(tables) {}

  bool Start(const matchchk::Collection& collection1, const matchchk::Collection& collection2) {
    collections_[0] = &collection1;
    collections_[1] = &collection2;
    return true;
  }
  void Reached(int, std::int32_t, std::int32_t) {}
  // The unsettled state of least Dist; among equal ones the first in the
  // order side, string number, offset.
  int TakeNext() const {
    std::int32_t least = matchchk::kUnreached;
    int selected = -1;
    for (int side = 0; side <= 1; ++side) {
      for (int str_no = 1; str_no <= collections_[side]->Count; ++str_no) {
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
  // Every string of the other collection laid against the remainder, by
  // ascending number.
  template <typename Offer>
  void Relax(const matchchk::SearchState& selected, std::int32_t dist, Offer offer) const {
    const auto other = static_cast<std::int16_t>(1 - selected.Side);
    const matchchk::Collection& strings = *collections_[other];
    const matchchk::String50& partial = collections_[selected.Side]->String(selected.StrNo);
    for (std::int16_t i = 1; i <= strings.Count; ++i) {
      bool next_ended = false;
      std::int16_t new_offset = 0;
      if (!matchchk::CompareRemainder(partial, selected.Offset, strings.String(i), next_ended,
                                      new_offset)) {
        continue;
      }
      if (next_ended) {
        offer(matchchk::StateIndex(selected.Side, selected.StrNo, new_offset), dist,
              matchchk::SearchStep{other, i});
      } else {
        offer(matchchk::StateIndex(other, i, new_offset),
              dist + strings.String(i).Length - new_offset, matchchk::SearchStep{other, i});
      }
    }
  }

 private:
  const matchchk::SearchTables& tables_;
  const matchchk::Collection* collections_[2] = {nullptr, nullptr};
};

}  // namespace reference
