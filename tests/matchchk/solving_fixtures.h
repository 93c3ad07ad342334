#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "matchchk/search/state.h"
#include "matchchk/types.h"
#include "testing/collections.h"

namespace solving_test {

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

// A count that no search writes, for outputs that must stay untouched.
constexpr std::int16_t kUntouchedCount = -5;

// The entries of a representation, first to last.
std::vector<std::int16_t> EntriesOf(const matchchk::Representation& representation);

// The string that the entries of a representation spell in its collection.
std::string Spell(const matchchk::Collection& collection, const std::vector<std::int16_t>& entries);

// Both collections as quoted strings, for the trace of a failing case.
std::string Describe(const std::vector<std::string>& first, const std::vector<std::string>& second);

// A selection or an improvement, as the search tells it.
struct SearchEvent {
  bool selected;  // else an improvement
  matchchk::SearchState state;
  std::int32_t dist;
  matchchk::SearchState from;
  matchchk::SearchStep step;

  friend bool operator==(const SearchEvent&, const SearchEvent&) = default;
};

// "select (side, string, offset) dist", or an improvement indented below
// it: "  (0, 1, 1) to 2 from (0, 1, 0) by side 1 string 1".
std::string Show(const SearchEvent& event);

// Everything one search leaves behind, and what it told. PrevState and
// PrevStep are kept only for reached states: the others hold whatever the
// heap held.
struct Outcome {
  bool result = false;
  std::int32_t optimum = -1;
  std::string report;
  std::vector<SearchEvent> events;
  int offered = 0;  // the ways offered to states, improving or not
  std::vector<std::int32_t> dist;
  std::vector<std::uint8_t> settled;
  std::vector<matchchk::SearchState> prev_state;
  std::vector<matchchk::SearchStep> prev_step;
  // Neither count nor list of the outputs was written.
  bool representations_untouched = false;
  std::vector<std::int16_t> representation1;  // empty when untouched
  std::vector<std::int16_t> representation2;
};

// The checker's SolveTask as the driver calls it; no events, no tables.
Outcome SolveUnobserved(const reference::OwnedCollection& first,
                        const reference::OwnedCollection& second);

// The checker's search, observed.
Outcome SolveIndexed(const reference::OwnedCollection& first,
                     const reference::OwnedCollection& second);

// The literal search, observed: the reference for the checker's.
Outcome SolveByFullScan(const reference::OwnedCollection& first,
                        const reference::OwnedCollection& second);

}  // namespace solving_test
