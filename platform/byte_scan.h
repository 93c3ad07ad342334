#pragma once

// Scans over a run of bytes, sixteen at a time where SSE2 is there (every
// x86-64 has it) and one at a time elsewhere. A set of bytes is a type
// with `Has(byte)` and, for SSE2, `Lanes(v)`: 0xFF in each lane of `v`
// that holds a byte of the set.
//
// A build with CHECKERS_PORTABLE_SCAN defined takes the byte-at-a-time
// path on SSE2 too, so that the path of every other processor is tested.

#include <cstddef>

#include "platform/bits.h"

#if defined(__SSE2__) && !defined(CHECKERS_PORTABLE_SCAN)
#define PLATFORM_VECTOR_SCAN 1
#include <emmintrin.h>
#else
#define PLATFORM_VECTOR_SCAN 0
#endif

namespace platform {

// The bytes from kLow to kHigh.
template <unsigned char kLow, unsigned char kHigh>
struct ByteRange {
  static constexpr bool Has(unsigned char c) {
    return static_cast<unsigned char>(c - kLow) <= static_cast<unsigned char>(kHigh - kLow);
  }
#if PLATFORM_VECTOR_SCAN
  static __m128i Lanes(__m128i v) {
    if constexpr (kLow == kHigh)
      return _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(kLow)));
    if constexpr (kLow == 0 && kHigh == 255)
      return _mm_set1_epi8(-1);
    const __m128i offset = _mm_sub_epi8(v, _mm_set1_epi8(static_cast<char>(kLow)));
    const __m128i width = _mm_set1_epi8(static_cast<char>(kHigh - kLow));
    // SSE2 compares bytes only as signed numbers; min(offset, width) is
    // offset exactly when offset <= width as unsigned ones.
    return _mm_cmpeq_epi8(_mm_min_epu8(offset, width), offset);
  }
#endif
};

template <unsigned char kByte>
using OneByte = ByteRange<kByte, kByte>;

// The bytes of any of the sets.
template <typename... Sets>
struct AnyOf {
  static constexpr bool Has(unsigned char c) { return (Sets::Has(c) || ...); }
#if PLATFORM_VECTOR_SCAN
  static __m128i Lanes(__m128i v) {
    __m128i lanes = _mm_setzero_si128();
    ((lanes = _mm_or_si128(lanes, Sets::Lanes(v))), ...);
    return lanes;
  }
#endif
};

// The bytes of `Set` that are not in `Excluded`.
template <typename Set, typename Excluded>
struct Except {
  static constexpr bool Has(unsigned char c) { return Set::Has(c) && !Excluded::Has(c); }
#if PLATFORM_VECTOR_SCAN
  static __m128i Lanes(__m128i v) {
    return _mm_andnot_si128(Excluded::Lanes(v), Set::Lanes(v));
  }
#endif
};

using AnyByte = ByteRange<0, 255>;

// The first byte from `begin` on that is not in `Set`, or `end`.
template <typename Set>
const unsigned char* SkipBytesOf(const unsigned char* begin, const unsigned char* end) {
  const unsigned char* p = begin;
#if PLATFORM_VECTOR_SCAN
  // Long runs four vectors at a time, with one test for all four, so that
  // they cost the compares and little else; the round that leaves the set
  // is found below.
  auto lanes = [](const unsigned char* at) {
    return Set::Lanes(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)));
  };
  for (; end - p >= 64; p += 64) {
    const __m128i all = _mm_and_si128(_mm_and_si128(lanes(p), lanes(p + 16)),
                                      _mm_and_si128(lanes(p + 32), lanes(p + 48)));
    if (_mm_movemask_epi8(all) != 0xFFFF)
      break;
  }
  for (; end - p >= 16; p += 16) {
    const unsigned outside = ~static_cast<unsigned>(_mm_movemask_epi8(lanes(p))) & 0xFFFFu;
    if (outside != 0)
      return p + platform::CountTrailingZeros(outside);
  }
#endif
  while (p != end && Set::Has(*p))
    ++p;
  return p;
}

// How many bytes of `Set` from `begin` to `end` follow no byte of `Guard`;
// `before` is the byte before `begin`.
template <typename Set, typename Guard>
std::size_t CountUnguarded(const unsigned char* begin, const unsigned char* end,
                           unsigned char before) {
  if (begin == end)
    return 0;
  std::size_t count = Set::Has(*begin) && !Guard::Has(before);
  const unsigned char* p = begin + 1;
#if PLATFORM_VECTOR_SCAN
  // Each lane's byte before it is the same lane one byte further back. A
  // hit lane is 0xFF, so subtracting it counts one; the byte counters are
  // summed before any can pass 255. Two lanes of 16 a round keep two
  // counters apart, which the processor works on side by side.
  constexpr int kRoundsPerSum = 255;
  auto hits = [](const unsigned char* at) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i previous = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at - 1));
    return _mm_andnot_si128(Guard::Lanes(previous), Set::Lanes(v));
  };
  while (end - p >= 32) {
    __m128i first = _mm_setzero_si128();
    __m128i second = _mm_setzero_si128();
    for (int round = 0; round < kRoundsPerSum && end - p >= 32; ++round, p += 32) {
      first = _mm_sub_epi8(first, hits(p));
      second = _mm_sub_epi8(second, hits(p + 16));
    }
    const __m128i sums = _mm_add_epi64(_mm_sad_epu8(first, _mm_setzero_si128()),
                                       _mm_sad_epu8(second, _mm_setzero_si128()));
    count += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
             static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
  }
#endif
  for (; p != end; ++p)
    count += Set::Has(*p) && !Guard::Has(p[-1]);
  return count;
}

}  // namespace platform
