#pragma once

// What every part of the search shares: its states and steps, and the
// record of one run.

#include <cstdint>

#include "matchchk/types.h"

namespace matchchk {

// A state of the search: side `Side` (0 for collection 1, 1 for
// collection 2) is ahead with string `StrNo` last, of which the other side
// covers the first `Offset` characters.
struct SearchState {
  std::int16_t Side;
  std::int16_t StrNo;
  std::int16_t Offset;

  friend bool operator==(const SearchState& a, const SearchState& b) {
    return a.Side == b.Side && a.StrNo == b.StrNo && a.Offset == b.Offset;
  }
};

// The string whose appending made a step: its side and its number.
struct SearchStep {
  std::int16_t Side;
  std::int16_t StrNo;

  friend bool operator==(const SearchStep& a, const SearchStep& b) {
    return a.Side == b.Side && a.StrNo == b.StrNo;
  }
};

// One run of the solver: the collections it is given and what it finds.
// The length of the shortest string that both collections can write (0 when
// none can), and one writing of it in each collection when an end state is
// reached. The strings are of capital letters, as the task input reader
// leaves them.
struct SolverRun {
  const Collection& Collection1;
  const Collection& Collection2;
  std::int32_t& Optimum;
  Representation& Representation1;
  Representation& Representation2;
};

}  // namespace matchchk
