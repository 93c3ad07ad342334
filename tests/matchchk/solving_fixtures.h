#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "matchchk/types.h"

namespace solving_test {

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

// A representation that owns its block of 10200 entries. The entries after
// the count hold `beyond`, so that reading past the count shows.
class OwnedRepresentation {
 public:
  explicit OwnedRepresentation(const std::vector<std::int16_t>& entries, std::int16_t beyond = 1);
  OwnedRepresentation(const OwnedRepresentation&) = delete;
  OwnedRepresentation& operator=(const OwnedRepresentation&) = delete;

  const matchchk::Representation& get() const { return representation_; }

 private:
  std::vector<std::int16_t> entries_;
  matchchk::Representation representation_;
};

matchchk::String50 MakeString50(const std::string& text);

// The entries of a representation, first to last.
std::vector<std::int16_t> EntriesOf(const matchchk::Representation& representation);

// The string that a representation spells in its collection.
std::string Spell(const matchchk::Collection& collection,
                  const matchchk::Representation& representation);

// Both collections as quoted strings, for the trace of a failing case.
std::string Describe(const std::vector<std::string>& first, const std::vector<std::string>& second);

}  // namespace solving_test
