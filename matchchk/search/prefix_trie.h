#pragma once

#include <cstdint>

#include "matchchk/types.h"
#include "platform/bits.h"

namespace matchchk {

// One bit per string of a collection: bit j - 1 of the 100 for string j.
struct StringMask {
  static constexpr int kWordBits = 64;
  static constexpr int kWords = (kMaxStrings + kWordBits - 1) / kWordBits;

  std::uint64_t Bits[kWords];

  static StringMask Of(int str_no) {
    StringMask mask = {};
    mask.Bits[(str_no - 1) / kWordBits] = std::uint64_t{1} << ((str_no - 1) % kWordBits);
    return mask;
  }
  bool Empty() const { return (Bits[0] | Bits[1]) == 0; }
  StringMask& operator|=(const StringMask& other) {
    Bits[0] |= other.Bits[0];
    Bits[1] |= other.Bits[1];
    return *this;
  }
  StringMask Without(const StringMask& other) const {
    return {{Bits[0] & ~other.Bits[0], Bits[1] & ~other.Bits[1]}};
  }
  // Calls `visit` with each string number in the mask, ascending.
  template <typename Visit>
  void ForEach(Visit visit) const {
    for (int word = 0; word < kWords; ++word) {
      for (std::uint64_t bits = Bits[word]; bits != 0; bits &= bits - 1)
        visit(static_cast<std::int16_t>(word * kWordBits + platform::CountTrailingZeros(bits) + 1));
    }
  }
};
static_assert(StringMask::kWords == 2);

// The strings of a collection that agree with a text over the stretch they
// have in common.
struct Agreement {
  // Those shorter than the text: of equal strings only the lowest-numbered.
  StringMask Shorter;
  // Those at least as long as the text: all of them.
  StringMask Longer;
};

// The strings of one collection in a trie over the letters A to Z, so that
// the strings agreeing with a remainder come out of one walk along it
// instead of one comparison each.
class PrefixTrie {
 public:
  // False when a string holds a byte outside A to Z; the trie is then not
  // to be used.
  bool Build(const Collection& collection);

  // The strings that agree with the `length` letters at `text`.
  Agreement Agreeing(const unsigned char* text, int length) const;

 private:
  static constexpr int kLetters = 26;
  static constexpr int kMaxNodes = 1 + kMaxStrings * kMaxStringLength;

  struct Node {
    std::int16_t Child[kLetters];  // 0: none; the root is no child
    StringMask FirstEnding;        // the lowest-numbered string that ends here
    StringMask Below;              // the strings through here, ending here or deeper
  };

  int NewNode();

  Node Nodes[kMaxNodes];
  int NodeCount = 0;
};

}  // namespace matchchk
