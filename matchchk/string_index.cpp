#include "matchchk/string_index.h"

#include <cstring>

namespace matchchk {

namespace {

std::uint64_t Mix(std::uint64_t x) {
  x *= 0xBF58476D1CE4E5B9u;
  x ^= x >> 31;
  x *= 0x94D049BB133111EBu;
  return x ^ (x >> 29);
}

std::uint64_t Load8(const unsigned char* bytes) {
  std::uint64_t chunk;
  std::memcpy(&chunk, bytes, 8);
  return chunk;
}

// Equal for the `length` bytes at both, read eight at a time; `length` is
// at least 8.
bool SameLongBytes(const unsigned char* a, const unsigned char* b, std::size_t length) {
  std::uint64_t differ = Load8(a + length - 8) ^ Load8(b + length - 8);
  for (std::size_t at = 0; at + 8 < length; at += 8)
    differ |= Load8(a + at) ^ Load8(b + at);
  return differ == 0;
}

}  // namespace

std::uint32_t StringIndex::Hash(const unsigned char* bytes, std::size_t length) {
  if (length < 8) {
    std::uint64_t chunk = length;
    for (std::size_t k = 0; k < length; ++k)
      chunk = chunk << 8 | bytes[k];
    return static_cast<std::uint32_t>(Mix(chunk));
  }
  // Eight bytes at a time, the last eight overlapping the ones before, so
  // that no read leaves the word; each chunk is mixed on its own with its
  // place, so the mixes run side by side.
  std::uint64_t h = Mix(Load8(bytes + length - 8) + length);
  for (std::size_t at = 0; at + 8 < length; at += 8)
    h ^= Mix(Load8(bytes + at) + (at + 8) * 0x9E3779B97F4A7C15u);
  return static_cast<std::uint32_t>(h);
}

void StringIndex::Build(const Collection& collection) {
  collection_ = &collection;
  std::memset(slots_, 0, sizeof slots_);
  for (int j = 1; j <= collection.Count; ++j) {
    const String50& s = collection.String(j);
    // A repeated string keeps the number of its first occurrence.
    if (Find(s.Chars, s.Length) != -1)
      continue;
    std::uint32_t slot = Hash(s.Chars, s.Length) % kSlots;
    while (slots_[slot] != 0)
      slot = (slot + 1) % kSlots;
    slots_[slot] = static_cast<std::int16_t>(j);
  }
}

std::int16_t StringIndex::Find(const unsigned char* word, std::size_t length) const {
  if (collection_ == nullptr || length == 0 || length > kMaxStringLength)
    return -1;
  for (std::uint32_t slot = Hash(word, length) % kSlots; slots_[slot] != 0;
       slot = (slot + 1) % kSlots) {
    const String50& s = collection_->String(slots_[slot]);
    if (s.Length == length && (length < 8 ? std::memcmp(s.Chars, word, length) == 0
                                          : SameLongBytes(s.Chars, word, length))) {
      return slots_[slot];
    }
  }
  return -1;
}

}  // namespace matchchk
