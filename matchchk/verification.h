#pragma once

#include <cstdint>

#include "matchchk/text_io.h"
#include "matchchk/types.h"
#include "platform/finding.h"

namespace matchchk {

// Lays `next` against the unmatched remainder of `partial` (its characters
// after the first `offset`). False at a differing character; otherwise
// `next_ended` tells whether `next` was used up strictly before the
// remainder, and `new_offset` where the match now stands: in `partial` when
// it was, else in `next`. A tie counts as the remainder used up. The outs
// are written only on true.
bool CompareRemainder(const String50& partial, std::int16_t offset, const String50& next,
                      bool& next_ended, std::int16_t& new_offset);

// True when both representations are non-empty, representation 1 is
// `reported_length` long, and both spell the same string; otherwise prints
// the reason, and when `finding` is not null tells there what differs and
// where, the two representation lines beginning at `line_starts`.
bool VerifyRepresentations(TextIo& io, const Collection& collection1, const Collection& collection2,
                           std::int32_t reported_length, const Representation& representation1,
                           const Representation& representation2,
                           platform::Finding* finding = nullptr,
                           const platform::Place* line_starts = nullptr);

}  // namespace matchchk
