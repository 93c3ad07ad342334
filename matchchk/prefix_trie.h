#pragma once

#include <cstdint>

#include "matchchk/types.h"

namespace matchchk {

// One bit per string of a collection: bit j - 1 of the 100 for string j.
struct StringMask {
  std::uint64_t Bits[2];

  StringMask& operator|=(const StringMask& other) {
    Bits[0] |= other.Bits[0];
    Bits[1] |= other.Bits[1];
    return *this;
  }
  StringMask Without(const StringMask& other) const {
    return {{Bits[0] & ~other.Bits[0], Bits[1] & ~other.Bits[1]}};
  }
};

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
// instead of one comparison each. Fixed storage, outside the checker's heap.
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

  Node nodes_[kMaxNodes];
  int node_count_ = 0;
};

}  // namespace matchchk
