#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "matchchk/types.h"

namespace reference {

// A collection that owns its block of 100 slots, as the input reader would
// leave it.
class OwnedCollection {
 public:
  explicit OwnedCollection(const std::vector<std::string>& strings);
  OwnedCollection(const OwnedCollection&) = delete;
  OwnedCollection& operator=(const OwnedCollection&) = delete;

  const matchchk::Collection& get() const { return collection_; }

 private:
  std::vector<matchchk::String50> slots_;
  matchchk::Collection collection_;
};

// The String50 of a text of at most 50 bytes.
matchchk::String50 MakeString50(const std::string& text);

// The number of the first string of the collection equal to `word`, or -1:
// the literal lookup that the checker's string index is held against.
std::int16_t FindString(const matchchk::Collection& collection, std::string_view word);

}  // namespace reference
