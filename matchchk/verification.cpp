/*
 * Checks a reported length and two representations against each other, and for a failure can say
 * where they part. VerifyRepresentations turns away empty representations first, then a wrong
 * length, and only then starts Walk, which matches the two sides string by string through
 * CompareRemainder without joining them. Spelled builds the full strings only to fill a Finding;
 * for differing representations, Covering and AroundLetter turn the index where the comparison
 * stopped into a word, a column and an excerpt. Entries must be valid string numbers of their
 * collection, as nothing here checks them.
 */
#include "matchchk/verification.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "matchchk/matchchk.h"

namespace matchchk {

// With partial "ABCDE" and offset 2, next "CD" gives next_ended true and new_offset 4, while next
// "CDEF" gives false and 3, the letters of next already matched.
bool CompareRemainder(const String50& partial, std::int16_t offset, const String50& next,
                      bool& next_ended, std::int16_t& new_offset) {
  const int remainder = partial.Length - offset;
  const int n = next.Length;
  // Leaving here keeps a negative count from reaching the cast to size_t, where it would become
  // huge.
  if (remainder < 0) {
    next_ended = false;
    new_offset = 0;
    return true;
  }
  const int common = std::min(remainder, n);
  if (std::memcmp(partial.Chars + offset, next.Chars, static_cast<std::size_t>(common)) != 0) {
    return false;
  }
  // On a tie next becomes the partial string with new_offset equal to its length. The following
  // call then has a remainder of 0, compares nothing and hands over to the string after it, from
  // its first letter.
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

  // For "AB", "C" against "A", "BC": "A" leaves "AB" at offset 1, "BC" then becomes the partial
  // string at offset 1, and "C" ties with its rest. The walk ends on "C" at offset 1, its full
  // length, and gives true.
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
    // Both sides are used up by now, so letters left in the partial string would have no
    // counterpart.
    return PartialOffset == Partial().Length;
  }

 private:
  const String50& Partial() const {
    return Collections[PartialOnFirst ? 0 : 1]->String(PartialNumber);
  }

  // Takes one more string from the side opposite the partial string.
  bool TakeNext() {
    const int side = PartialOnFirst ? 1 : 0;
    // A reference, so that the increment below moves the walk's own position. Each step advances
    // one of the two indexes, which bounds the loop in Run by the two counts.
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
    // The taken string reaches at least as far as the remainder, so it becomes the partial string
    // and the next one comes from the other side. Otherwise the partial string stays and only its
    // offset moves.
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
  // Letters of the partial string already matched, from 0 up to its length.
  std::int16_t PartialOffset = 0;
  std::int16_t FirstIndex = 0;
  std::int16_t SecondIndex = 0;
};

// What a representation spells.
std::string Spelled(const Collection& collection, const Representation& representation) {
  std::string letters;
  for (int k = 1; k <= representation.Count; ++k)
    letters += collection.String(representation.Entry(k)).View();
  return letters;
}

// The word (from 1) of a representation that holds letter `index` (from
// 0) of what it spells, and the column of that letter on its line.
struct Cover {
  int Word = 0;
  std::uint64_t Column = 0;
};

Cover Covering(const Collection& collection, const Representation& representation,
               std::size_t index) {
  std::size_t before = 0;
  std::uint64_t column = 1;
  for (int k = 1; k <= representation.Count; ++k) {
    const std::size_t length = collection.String(representation.Entry(k)).Length;
    // The last word also takes an index past the end, with the column capped just after its final
    // letter. For words "AB", "CD" and index 2, the first pass leaves before at 2 and column at 4,
    // so 'C' is in word 2, at column 4 of "AB+CD".
    if (index < before + length || k == representation.Count)
      return {k, column + std::min(index - before, length)};
    before += length;
    column += length + 1;  // and the '+'
  }
  return {};
}

// The spelled strings around letter `index`, one above the other, and a
// caret under that letter.
std::vector<std::string> AroundLetter(const std::string& first, const std::string& second,
                                      std::size_t index) {
  constexpr std::size_t kAround = 30;
  const std::size_t from = index > kAround ? index - kAround : 0;
  auto line = [&](const char* label, const std::string& letters) {
    std::string text = label + std::string(from > 0 ? "..." : "");
    text += from < letters.size() ? letters.substr(from, index - from + 1 + kAround) : "";
    if (letters.size() > index + 1 + kAround)
      text += "...";
    return text;
  };
  // Both labels are 8 characters wide, and a cut start adds 3 dots. For index 40, from is 10, so 8
  // + 3 + 30 = 41 blanks bring the caret under that letter.
  const std::string indent = std::string(8 + (from > 0 ? 3 : 0) + index - from, ' ');
  return {line("first:  ", first), line("second: ", second), indent + "^"};
}

void DescribeMismatch(const Collection& collection1, const Collection& collection2,
                      const Representation& representation1, const Representation& representation2,
                      const platform::Place* line_starts, platform::Finding& finding) {
  const std::string first = Spelled(collection1, representation1);
  const std::string second = Spelled(collection2, representation2);
  // Stops at the first differing letter, or at the shorter string's end when it is a prefix of the
  // other.
  std::size_t index = 0;
  while (index < first.size() && index < second.size() && first[index] == second[index])
    ++index;
  const Cover cover1 = Covering(collection1, representation1, index);
  const Cover cover2 = Covering(collection2, representation2, index);
  auto letter_in = [&](const std::string& letters, const Cover& cover, const char* side) {
    return (index < letters.size() ? std::string("'") + letters[index] + "'" : "nothing") +
           " in word " + std::to_string(cover.Word) + " of the " + side;
  };
  finding.cause = index < first.size() && index < second.size()
                      ? "the representations part at letter " + std::to_string(index + 1) + ": " +
                            letter_in(first, cover1, "first") + ", " +
                            letter_in(second, cover2, "second")
                      : "the first representation spells " + std::to_string(first.size()) +
                            " letters, the second " + std::to_string(second.size()) +
                            ", alike up to the shorter's end";
  finding.team = "the two representations do not spell the same string";
  finding.context = AroundLetter(first, second, index);
  if (line_starts != nullptr) {
    finding.placed = true;
    // Only the first representation's line is marked. Column counts from 1, so one less is the
    // distance from the line's start.
    finding.place = platform::Along(line_starts[0], static_cast<std::int64_t>(cover1.Column) - 1);
  }
}

}  // namespace

bool VerifyRepresentations(TextIo& io, const Collection& collection1, const Collection& collection2,
                           std::int32_t reported_length, const Representation& representation1,
                           const Representation& representation2, platform::Finding* finding,
                           const platform::Place* line_starts) {
  // Has to come before the walk, which reads entry 1 of representation 1 without a check.
  if (representation1.Count < 1 || representation2.Count < 1) {
    if (finding != nullptr) {
      finding->cause = "a representation is empty";
      finding->team = "an empty representation";
    }
    io.WriteLine(kEmptyRepresentationLine);
    return false;
  }
  // Only representation 1 is measured; the second is left to the walk. The sum can reach 10200 *
  // 50 = 510000, too much for 16 bits.
  std::int32_t length = 0;
  for (int k = 1; k <= representation1.Count; ++k) {
    length += collection1.String(representation1.Entry(k)).Length;
  }
  if (length != reported_length) {
    if (finding != nullptr) {
      finding->placed = true;
      finding->place = {1, 1, 0};
      finding->cause = "reported " + std::to_string(reported_length) +
                       ", the first representation spells " + std::to_string(length) +
                       " letters, the second " +
                       std::to_string(Spelled(collection2, representation2).size());
      finding->team = "the length is not that of the first representation";
    }
    io.WriteLine(kLengthMismatchLine);
    return false;
  }
  if (!Walk(collection1, collection2, representation1, representation2).Run()) {
    if (finding != nullptr)
      DescribeMismatch(collection1, collection2, representation1, representation2, line_starts,
                       *finding);
    io.WriteLine(kRepresentationsDifferLine);
    return false;
  }
  return true;
}

}  // namespace matchchk
