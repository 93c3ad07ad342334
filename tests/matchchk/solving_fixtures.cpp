#include "tests/matchchk/solving_fixtures.h"

#include <cstring>

namespace solving_test {

matchchk::String50 MakeString50(const std::string& text) {
  matchchk::String50 string{};
  string.Length = static_cast<std::uint8_t>(text.size());
  std::memcpy(string.Chars, text.data(), text.size());
  return string;
}

OwnedCollection::OwnedCollection(const std::vector<std::string>& strings)
    : slots_(matchchk::kMaxStrings) {
  for (std::size_t i = 0; i < strings.size(); ++i)
    slots_[i] = MakeString50(strings[i]);
  collection_.Count = static_cast<std::int16_t>(strings.size());
  collection_.Strings = slots_.data();
}

OwnedRepresentation::OwnedRepresentation(const std::vector<std::int16_t>& entries,
                                         std::int16_t beyond)
    : entries_(entries) {
  representation_.Count = static_cast<std::int16_t>(entries_.size());
  entries_.resize(matchchk::kMaxEntries, beyond);
  representation_.Entries = entries_.data();
}

std::vector<std::int16_t> EntriesOf(const matchchk::Representation& representation) {
  std::vector<std::int16_t> entries;
  for (int k = 1; k <= representation.Count; ++k)
    entries.push_back(representation.Entry(k));
  return entries;
}

std::string Spell(const matchchk::Collection& collection,
                  const matchchk::Representation& representation) {
  std::string text;
  for (int k = 1; k <= representation.Count; ++k)
    text += collection.String(representation.Entry(k)).View();
  return text;
}

std::string Describe(const std::vector<std::string>& first,
                     const std::vector<std::string>& second) {
  std::string text = "collection 1:";
  for (const std::string& s : first)
    text += " \"" + s + "\"";
  text += "; collection 2:";
  for (const std::string& s : second)
    text += " \"" + s + "\"";
  return text;
}

}  // namespace solving_test
