#pragma once

// The index of the lowest set bit, as the checkers' bit masks are walked.
// std::countr_zero is C++20 and the one-file checkers are built as C++17,
// so GCC's and clang's builtin is the fast path and the loop below the
// path of every other compiler. Both are always compiled, so that the
// tests hold one against the other.

#include <cstdint>

#if defined(__GNUC__) || defined(__clang__)
#define PLATFORM_BUILTIN_BITS 1
#else
#define PLATFORM_BUILTIN_BITS 0
#endif

namespace platform {

inline constexpr int kMaskBits = 64;

// Halves the part still unknown six times over: no table, no builtin.
constexpr int CountTrailingZerosPortable(std::uint64_t bits) {
  if (bits == 0)
    return kMaskBits;
  int zeros = 0;
  for (int half = kMaskBits / 2; half > 0; half /= 2) {
    const std::uint64_t low = (std::uint64_t{1} << half) - 1;
    if ((bits & low) == 0) {
      bits >>= half;
      zeros += half;
    }
  }
  return zeros;
}

// kMaskBits for 0, as std::countr_zero.
constexpr int CountTrailingZeros(std::uint64_t bits) {
#if PLATFORM_BUILTIN_BITS
  return bits == 0 ? kMaskBits : __builtin_ctzll(bits);
#else
  return CountTrailingZerosPortable(bits);
#endif
}

}  // namespace platform
