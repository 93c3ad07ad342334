#pragma once

#include <cstdint>
#include <string_view>

#include "matchchk/text_io.h"
#include "matchchk/types.h"
#include "platform/heap.h"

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

// What the solver reports when its own work goes wrong.
inline constexpr std::string_view kInternalErrorLine = "ERROR: Internal error in solver!";

// The length of the shortest string that both collections can write (0 when
// none can), and one writing of it in each collection when an end state is
// reached. The strings are of capital letters, as the task input reader
// leaves them. False after "ERROR: Out of memory!" or kInternalErrorLine.
bool SolveTask(TextIo& io, platform::Heap& heap, const Collection& collection1,
               const Collection& collection2, std::int32_t& optimum,
               Representation& representation1, Representation& representation2);

}  // namespace matchchk
