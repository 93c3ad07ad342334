#pragma once

#include <cstddef>
#include <cstdint>

#include "matchchk/types.h"

namespace matchchk {

// The strings of one collection by content, so that a word is looked up
// with one hash and one comparison instead of one comparison per string,
// and gives what those comparisons in turn would give.
class StringIndex {
 public:
  void Build(const Collection& collection);

  // The number of the first string of the collection equal to the `length`
  // bytes at `word`, or -1.
  std::int16_t Find(const unsigned char* word, std::size_t length) const;

 private:
  static constexpr int kSlots = 256;  // a power of two, over twice the strings

  static std::uint32_t Hash(const unsigned char* bytes, std::size_t length);

  const Collection* Indexed = nullptr;
  std::int16_t Slots[kSlots] = {};  // string numbers; 0 is free
};

}  // namespace matchchk
