/*
 * Fills checker collections from plain strings and finds words in them by a linear scan that
 * starts at number 1, so the lowest number wins among equal strings.
 */
#include "testing/collections.h"

#include <cstdint>
#include <cstring>

namespace reference {

matchchk::String50 MakeString50(const std::string& text) {
  matchchk::String50 string{};
  string.Length = static_cast<std::uint8_t>(text.size());
  std::memcpy(string.Chars, text.data(), text.size());
  return string;
}

std::int16_t FindString(const matchchk::Collection& collection, std::string_view word) {
  if (word.empty() || word.size() > matchchk::kMaxStringLength)
    return -1;
  for (int i = 1; i <= collection.Count; ++i) {
    if (collection.String(i).View() == word)
      return static_cast<std::int16_t>(i);
  }
  return -1;
}

// Takes at most kMaxStrings strings; slots_ gets its full size here and is not resized, so the
// pointer kept in collection_ stays valid.
OwnedCollection::OwnedCollection(const std::vector<std::string>& strings)
    : slots_(matchchk::kMaxStrings) {
  for (std::size_t i = 0; i < strings.size(); ++i)
    slots_[i] = MakeString50(strings[i]);
  collection_.Count = static_cast<std::int16_t>(strings.size());
  collection_.Strings = slots_.data();
}

}  // namespace reference
