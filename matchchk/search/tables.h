#pragma once

// The search's state numbering and its four tables on the checker's heap:
// how far each state is, how it was reached and whether it is settled.

#include <cstdint>
#include <cstring>

#include "matchchk/search/state.h"
#include "matchchk/text_io.h"
#include "matchchk/types.h"
#include "platform/heap.h"

namespace matchchk {

constexpr std::int32_t kUnreached = INT32_MAX;
constexpr int kOffsets = kMaxStringLength + 1;
constexpr int kStates = 2 * kMaxStrings * kOffsets;  // 10200

// What PrevState holds for a start state; the rebuild's walk ends there.
constexpr SearchState kBeforeStart = {2, -1, -1};

constexpr int StateIndex(int side, int str_no, int offset) {
  return (side * kMaxStrings + str_no - 1) * kOffsets + offset;
}

constexpr int StateIndex(const SearchState& state) {
  return StateIndex(state.Side, state.StrNo, state.Offset);
}

constexpr SearchState StateAt(int index) {
  return {static_cast<std::int16_t>(index / (kMaxStrings * kOffsets)),
          static_cast<std::int16_t>(index / kOffsets % kMaxStrings + 1),
          static_cast<std::int16_t>(index % kOffsets)};
}

constexpr std::size_t kPackedStateSize = 5;  // Side, StrNo, Offset
constexpr std::size_t kPackedStepSize = 3;   // Side, StrNo

constexpr std::size_t kDistBlock = kStates * sizeof(std::int32_t);     // 40800
constexpr std::size_t kPrevStateBlock = kStates * kPackedStateSize;    // 51000
constexpr std::size_t kPrevStepBlock = kStates * kPackedStepSize;      // 30600
constexpr std::size_t kSettledBlock = kStates * sizeof(std::uint8_t);  // 10200

// The search's four tables, one heap block each, one element per state.
// PrevState and PrevStep are packed byte records: a side byte, then 16-bit
// fields.
struct SearchTables {
  std::int32_t* Dist = nullptr;
  unsigned char* PrevState = nullptr;
  unsigned char* PrevStep = nullptr;
  std::uint8_t* Settled = nullptr;

  SearchState GetPrevState(int index) const {
    const unsigned char* p = PrevState + index * kPackedStateSize;
    return {p[0], Load16(p + 1), Load16(p + 3)};
  }
  void SetPrevState(int index, const SearchState& state) {
    unsigned char* p = PrevState + index * kPackedStateSize;
    p[0] = static_cast<unsigned char>(state.Side);
    Store16(p + 1, state.StrNo);
    Store16(p + 3, state.Offset);
  }
  SearchStep GetPrevStep(int index) const {
    const unsigned char* p = PrevStep + index * kPackedStepSize;
    return {p[0], Load16(p + 1)};
  }
  void SetPrevStep(int index, const SearchStep& step) {
    unsigned char* p = PrevStep + index * kPackedStepSize;
    p[0] = static_cast<unsigned char>(step.Side);
    Store16(p + 1, step.StrNo);
  }

 private:
  static std::int16_t Load16(const unsigned char* p) {
    std::int16_t value;
    std::memcpy(&value, p, sizeof value);
    return value;
  }
  static void Store16(unsigned char* p, std::int16_t value) {
    std::memcpy(p, &value, sizeof value);
  }
};

// Takes the four blocks in their order; at a shortage it reports it and
// gives false.
bool TakeSearchTables(TextIo& io, platform::Heap& heap, SearchTables& tables);

}  // namespace matchchk
