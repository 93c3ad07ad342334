#pragma once

#include <vector>

#include "bench/cases.h"
#include "matchchk/types.h"

namespace bench {

// Both collections as the input reader leaves them, each in its own block
// of 100 slots.
class Collections {
 public:
  explicit Collections(const MatchCollections& collections);
  Collections(const Collections&) = delete;
  Collections& operator=(const Collections&) = delete;

  const matchchk::Collection& First() const { return first_; }
  const matchchk::Collection& Second() const { return second_; }

 private:
  std::vector<matchchk::String50> first_slots_;
  std::vector<matchchk::String50> second_slots_;
  matchchk::Collection first_;
  matchchk::Collection second_;
};

}  // namespace bench
