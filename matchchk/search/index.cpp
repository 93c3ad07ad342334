#include "matchchk/search/index.h"

#include <algorithm>

namespace matchchk {

bool SearchIndex::Start(const Collection& collection1, const Collection& collection2) {
  Collections[0] = &collection1;
  Collections[1] = &collection2;
  Queue.Reset();
  std::fill_n(&Offered[0][0], 2 * kOffsets, StringMask{});
  return Tries[0].Build(collection1) && Tries[1].Build(collection2);
}

// The strings that agree with the remainder, less two kinds that cannot
// improve anything:
// - A string used up in the remainder leads to (Side, StrNo, Offset +
//   length) at the same Dist; an equal string of a lower number has led
//   there already.
// - A string j that covers a remainder of length r leads to (other, j, r)
//   at Dist + length - r. States are selected by ascending Dist, so a way
//   that an earlier selected state offered there was no longer than this.
StringMask SearchIndex::Candidates(int other, const unsigned char* text, int remainder) {
  const Agreement agreement = Tries[other].Agreeing(text, remainder);
  StringMask& offered = Offered[other][remainder];
  StringMask candidates = agreement.Longer.Without(offered);
  offered |= agreement.Longer;
  candidates |= agreement.Shorter;
  return candidates;
}

}  // namespace matchchk
