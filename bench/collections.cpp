/*
 * Copies strings into blocks of fixed slots and describes each block by a count and a pointer to
 * its first slot.
 */
#include "bench/collections.h"

#include <cstdint>
#include <cstring>

namespace bench {
namespace {

matchchk::Collection Fill(const Strings& strings, std::vector<matchchk::String50>& slots) {
  slots.assign(matchchk::kMaxStrings, matchchk::String50{});
  for (std::size_t i = 0; i < strings.size(); ++i) {
    slots[i].Length = static_cast<std::uint8_t>(strings[i].size());
    std::memcpy(slots[i].Chars, strings[i].data(), strings[i].size());
  }
  return {static_cast<std::int16_t>(strings.size()), slots.data()};
}

}  // namespace

// The slot vectors are declared before the collections, so they are already constructed when Fill
// assigns to them.
Collections::Collections(const MatchCollections& collections)
    : first_(Fill(collections.First, first_slots_)),
      second_(Fill(collections.Second, second_slots_)) {}

}  // namespace bench
