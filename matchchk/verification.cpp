#include "matchchk/verification.h"

#include <algorithm>
#include <cstring>

#include "matchchk/matchchk.h"

namespace matchchk {

bool CompareRemainder(const String50& partial, std::int16_t offset, const String50& next,
                      bool& next_ended, std::int16_t& new_offset) {
  const int remainder = partial.Length - offset;
  const int n = next.Length;
  if (remainder < 0) {
    next_ended = false;
    new_offset = 0;
    return true;
  }
  const int common = std::min(remainder, n);
  if (std::memcmp(partial.Chars + offset, next.Chars, static_cast<std::size_t>(common)) != 0) {
    return false;
  }
  next_ended = remainder > n;
  new_offset = static_cast<std::int16_t>(next_ended ? offset + n : remainder);
  return true;
}

namespace {

// The walk over both concatenations, one whole string at a time. The
// partial string is the last string taken on its side; everything taken on
// the other side is fully matched.
class Walk {
 public:
  Walk(const Collection& collection1, const Collection& collection2,
       const Representation& representation1, const Representation& representation2)
      : Collections{&collection1, &collection2},
        Representations{&representation1, &representation2} {}

  bool Run() {
    PartialOnFirst = true;
    PartialNumber = Representations[0]->Entry(1);
    PartialOffset = 0;
    FirstIndex = 1;
    SecondIndex = 0;
    while (FirstIndex < Representations[0]->Count || SecondIndex < Representations[1]->Count) {
      if (!TakeNext())
        return false;
    }
    return PartialOffset == Partial().Length;
  }

 private:
  const String50& Partial() const {
    return Collections[PartialOnFirst ? 0 : 1]->String(PartialNumber);
  }

  // Takes one more string from the side opposite the partial string.
  bool TakeNext() {
    const int side = PartialOnFirst ? 1 : 0;
    std::int16_t& index = PartialOnFirst ? SecondIndex : FirstIndex;
    if (++index > Representations[side]->Count)
      return false;
    const std::int16_t m = Representations[side]->Entry(index);
    bool next_ended = false;
    std::int16_t new_offset = 0;
    if (!CompareRemainder(Partial(), PartialOffset, Collections[side]->String(m), next_ended,
                          new_offset)) {
      return false;
    }
    if (!next_ended) {
      PartialOnFirst = !PartialOnFirst;
      PartialNumber = m;
    }
    PartialOffset = new_offset;
    return true;
  }

  const Collection* Collections[2];
  const Representation* Representations[2];
  bool PartialOnFirst = true;
  std::int16_t PartialNumber = 0;
  std::int16_t PartialOffset = 0;
  std::int16_t FirstIndex = 0;
  std::int16_t SecondIndex = 0;
};

}  // namespace

bool VerifyRepresentations(TextIo& io, const Collection& collection1, const Collection& collection2,
                           std::int32_t reported_length, const Representation& representation1,
                           const Representation& representation2) {
  if (representation1.Count < 1 || representation2.Count < 1) {
    io.WriteLine(kEmptyRepresentationLine);
    return false;
  }
  std::int32_t length = 0;
  for (int k = 1; k <= representation1.Count; ++k) {
    length += collection1.String(representation1.Entry(k)).Length;
  }
  if (length != reported_length) {
    io.WriteLine(kLengthMismatchLine);
    return false;
  }
  if (!Walk(collection1, collection2, representation1, representation2).Run()) {
    io.WriteLine(kRepresentationsDifferLine);
    return false;
  }
  return true;
}

}  // namespace matchchk
