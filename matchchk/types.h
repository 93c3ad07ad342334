#pragma once

// The task's limits and the records every part of matchchk shares: a
// string, a collection and a representation.

#include <cstdint>
#include <string_view>

namespace matchchk {

constexpr int kMaxStrings = 100;      // strings in one collection
constexpr int kMaxStringLength = 50;  // letters in one string
constexpr int kMaxEntries = 10200;    // strings in one representation

// A text of 0 to 50 bytes: one length byte and 50 character bytes.
struct String50 {
  std::uint8_t Length;
  unsigned char Chars[kMaxStringLength];

  std::string_view View() const {
    return {reinterpret_cast<const char*>(Chars), static_cast<std::size_t>(Length)};
  }
};
static_assert(sizeof(String50) == 51);

// The strings of one side of the task, numbered from 1 and held in one
// block of 100 slots.
struct Collection {
  std::int16_t Count = 0;
  String50* Strings = nullptr;

  const String50& String(int number) const { return Strings[number - 1]; }
};

constexpr std::size_t kCollectionBlock = kMaxStrings * sizeof(String50);  // 5100

// A writing of a string in one collection: string numbers, entry k (from 1)
// being the k-th string of the writing.
struct Representation {
  std::int16_t Count = 0;
  std::int16_t* Entries = nullptr;

  std::int16_t Entry(int k) const { return Entries[k - 1]; }
};

constexpr std::size_t kRepresentationBlock = kMaxEntries * sizeof(std::int16_t);  // 20400

}  // namespace matchchk
