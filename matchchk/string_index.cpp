#include "matchchk/string_index.h"

#include <climits>
#include <cstring>

namespace matchchk {

namespace {

using Chunk = std::uint64_t;
constexpr std::size_t kChunkSize = sizeof(Chunk);

// 2^64 divided by the golden ratio: consecutive places land far apart.
constexpr Chunk kPlaceStep = 0x9E3779B97F4A7C15u;

// SplitMix64's finaliser: every input bit reaches every output bit.
Chunk Mix(Chunk x) {
  x *= 0xBF58476D1CE4E5B9u;
  x ^= x >> 31;
  x *= 0x94D049BB133111EBu;
  return x ^ (x >> 29);
}

Chunk LoadChunk(const unsigned char* bytes) {
  Chunk chunk;
  std::memcpy(&chunk, bytes, kChunkSize);
  return chunk;
}

// Equal for the `length` bytes at both, read a chunk at a time; `length` is
// at least one chunk.
bool SameLongBytes(const unsigned char* a, const unsigned char* b, std::size_t length) {
  Chunk differ = LoadChunk(a + length - kChunkSize) ^ LoadChunk(b + length - kChunkSize);
  for (std::size_t at = 0; at + kChunkSize < length; at += kChunkSize)
    differ |= LoadChunk(a + at) ^ LoadChunk(b + at);
  return differ == 0;
}

}  // namespace

std::uint32_t StringIndex::Hash(const unsigned char* bytes, std::size_t length) {
  if (length < kChunkSize) {
    Chunk chunk = length;
    for (std::size_t k = 0; k < length; ++k)
      chunk = chunk << CHAR_BIT | bytes[k];
    return static_cast<std::uint32_t>(Mix(chunk));
  }
  // A chunk at a time, the last one overlapping the ones before, so that no
  // read leaves the word; each chunk is mixed on its own with its place, so
  // the mixes run side by side.
  Chunk h = Mix(LoadChunk(bytes + length - kChunkSize) + length);
  for (std::size_t at = 0; at + kChunkSize < length; at += kChunkSize)
    h ^= Mix(LoadChunk(bytes + at) + (at + kChunkSize) * kPlaceStep);
  return static_cast<std::uint32_t>(h);
}

void StringIndex::Build(const Collection& collection) {
  Indexed = &collection;
  std::memset(Slots, 0, sizeof Slots);
  for (int j = 1; j <= collection.Count; ++j) {
    const String50& s = collection.String(j);
    // A repeated string keeps the number of its first occurrence.
    if (Find(s.Chars, s.Length) != -1)
      continue;
    std::uint32_t slot = Hash(s.Chars, s.Length) % kSlots;
    while (Slots[slot] != 0)
      slot = (slot + 1) % kSlots;
    Slots[slot] = static_cast<std::int16_t>(j);
  }
}

std::int16_t StringIndex::Find(const unsigned char* word, std::size_t length) const {
  if (Indexed == nullptr || length == 0 || length > kMaxStringLength)
    return -1;
  for (std::uint32_t slot = Hash(word, length) % kSlots; Slots[slot] != 0;
       slot = (slot + 1) % kSlots) {
    const String50& s = Indexed->String(Slots[slot]);
    if (s.Length == length && (length < kChunkSize ? std::memcmp(s.Chars, word, length) == 0
                                                   : SameLongBytes(s.Chars, word, length))) {
      return Slots[slot];
    }
  }
  return -1;
}

}  // namespace matchchk
