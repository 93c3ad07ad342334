#pragma once

// Scans over a run of bytes, sixteen at a time where SSE2 is there (every
// x86-64 has it) and one at a time elsewhere. A set of bytes is a type
// with `Has(byte)` and, for SSE2, `Lanes(v)`: 0xFF in each lane of `v`
// that holds a byte of the set.
//
// A build with CHECKERS_PORTABLE_SCAN defined takes the byte-at-a-time
// path on SSE2 too, so that the path of every other processor is tested.
//
// Where the processor that runs the program has AVX2, the scans take 32
// bytes at a time, with `WideLanes(v)` for a 32-byte `v`. Only those
// functions are compiled for AVX2 (the target attribute), so the program
// needs no -m flag and runs on any x86-64; the choice is the C runtime's
// test of the processor, made once at start. GCC and clang on x86-64
// only, and not on Windows: its stack is aligned to 16 bytes alone, and
// GCC there may spill a 32-byte vector to it with an aligned store. A
// build with CHECKERS_SSE2_SCAN defined keeps to 16 bytes, so that that
// path is tested on AVX2 too.

#include <cstddef>

#include "platform/bits.h"

#if defined(__SSE2__) && !defined(CHECKERS_PORTABLE_SCAN)
#define PLATFORM_VECTOR_SCAN 1
#include <emmintrin.h>
#else
#define PLATFORM_VECTOR_SCAN 0
#endif

#if PLATFORM_VECTOR_SCAN && defined(__GNUC__) && defined(__x86_64__) && !defined(_WIN32) && \
    !defined(CHECKERS_SSE2_SCAN)
#define PLATFORM_WIDE_SCAN 1
#include <immintrin.h>
#define PLATFORM_AVX2 __attribute__((target("avx2")))
#else
#define PLATFORM_WIDE_SCAN 0
#endif

namespace platform {

// The set bits of a lane mask, one a step: a scan counts few.
inline std::size_t CountSetBits(unsigned mask) {
  std::size_t count = 0;
  for (; mask != 0; mask &= mask - 1)
    ++count;
  return count;
}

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
#if PLATFORM_WIDE_SCAN
  PLATFORM_AVX2 static __m256i WideLanes(__m256i v) {
    if constexpr (kLow == kHigh)
      return _mm256_cmpeq_epi8(v, _mm256_set1_epi8(static_cast<char>(kLow)));
    if constexpr (kLow == 0 && kHigh == 255)
      return _mm256_set1_epi8(-1);
    const __m256i offset = _mm256_sub_epi8(v, _mm256_set1_epi8(static_cast<char>(kLow)));
    const __m256i width = _mm256_set1_epi8(static_cast<char>(kHigh - kLow));
    return _mm256_cmpeq_epi8(_mm256_min_epu8(offset, width), offset);
  }
#endif
};

template <unsigned char kByte>
using OneByte = ByteRange<kByte, kByte>;

#if PLATFORM_WIDE_SCAN
// Many a set of several bytes is one lookup by a byte's low four bits: the
// byte shuffle gives each lane the table's byte for the lane's low bits,
// and 0 for a byte from 0x80 on. Where each value of those bits has at
// most one member, and no member is from 0x80 on, the table holds it, and
// a lane holds a member when that is its byte (kEqual; a value with none
// gets a byte with other low bits). Where each value's members are the
// bytes below 0x80 with those bits from the least up to a bound, the table
// holds the bound, and a lane holds a member when its byte is at most that
// (kUpTo; a value with none gets a bound below every byte with it).
struct LowBitsTable {
  enum Test { kNone, kEqual, kUpTo } test;
  unsigned char bytes[16];
};

template <typename Set>
constexpr LowBitsTable MakeLowBitsTable() {
  LowBitsTable equal{LowBitsTable::kEqual, {}};
  LowBitsTable up_to{LowBitsTable::kUpTo, {}};
  bool equal_holds = true;
  bool up_to_holds = true;
  for (int low = 0; low < 16; ++low) {
    int members = 0;
    int last = 0;
    bool gap = false;
    for (int byte = low; byte < 256; byte += 16) {
      if (!Set::Has(static_cast<unsigned char>(byte))) {
        gap = true;
        continue;
      }
      if (byte >= 0x80 || gap)
        up_to_holds = false;
      if (byte >= 0x80)
        equal_holds = false;
      ++members;
      last = byte;
    }
    if (members > 1)
      equal_holds = false;
    equal.bytes[low] = static_cast<unsigned char>(members == 1 ? last : low ^ 1);
    if (members == 0 && low == 0)
      up_to_holds = false;
    up_to.bytes[low] = static_cast<unsigned char>(members > 0 ? last : low - 1);
  }
  if (equal_holds)
    return equal;
  if (up_to_holds)
    return up_to;
  return LowBitsTable{LowBitsTable::kNone, {}};
}

template <typename Set>
PLATFORM_AVX2 __m256i LookUp(__m256i v) {
  static constexpr LowBitsTable kTable = MakeLowBitsTable<Set>();
  const __m256i table =
      _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(kTable.bytes)));
  return _mm256_shuffle_epi8(table, v);
}

template <typename Set>
PLATFORM_AVX2 __m256i TableLanes(__m256i v) {
  const __m256i looked_up = LookUp<Set>(v);
  if constexpr (MakeLowBitsTable<Set>().test == LowBitsTable::kEqual)
    return _mm256_cmpeq_epi8(looked_up, v);
  return _mm256_cmpeq_epi8(_mm256_min_epu8(looked_up, v), v);
}
#endif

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
#if PLATFORM_WIDE_SCAN
  PLATFORM_AVX2 static __m256i WideLanes(__m256i v) {
    if constexpr (MakeLowBitsTable<AnyOf>().test != LowBitsTable::kNone) {
      return TableLanes<AnyOf>(v);
    } else {
      __m256i lanes = _mm256_setzero_si256();
      ((lanes = _mm256_or_si256(lanes, Sets::WideLanes(v))), ...);
      return lanes;
    }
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
#if PLATFORM_WIDE_SCAN
  PLATFORM_AVX2 static __m256i WideLanes(__m256i v) {
    if constexpr (MakeLowBitsTable<Except>().test != LowBitsTable::kNone)
      return TableLanes<Except>(v);
    else
      return _mm256_andnot_si256(Excluded::WideLanes(v), Set::WideLanes(v));
  }
#endif
};

using AnyByte = ByteRange<0, 255>;

#if PLATFORM_WIDE_SCAN
template <typename Set>
PLATFORM_AVX2 __m256i WideLanesAt(const unsigned char* at) {
  return Set::WideLanes(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)));
}

// For a set of bounds (kUpTo): how far each byte at `at` is past the bound
// of its low bits, 0 for a member.
template <typename Set>
PLATFORM_AVX2 __m256i PastBoundAt(const unsigned char* at) {
  const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
  return _mm256_subs_epu8(v, LookUp<Set>(v));
}

// SkipBytesOf 32 bytes at a time, a long run 128 at a time.
template <typename Set>
PLATFORM_AVX2 const unsigned char* WideSkipBytesOf(const unsigned char* begin,
                                                   const unsigned char* end) {
  const unsigned char* p = begin;
  for (; end - p >= 128; p += 128) {
    if constexpr (MakeLowBitsTable<Set>().test == LowBitsTable::kUpTo) {
      // How far each byte passes its bound, 0 for a member: the round
      // needs no compare.
      const __m256i past =
          _mm256_or_si256(_mm256_or_si256(PastBoundAt<Set>(p), PastBoundAt<Set>(p + 32)),
                          _mm256_or_si256(PastBoundAt<Set>(p + 64), PastBoundAt<Set>(p + 96)));
      if (!_mm256_testz_si256(past, past))
        break;
    } else {
      const __m256i all =
          _mm256_and_si256(_mm256_and_si256(WideLanesAt<Set>(p), WideLanesAt<Set>(p + 32)),
                           _mm256_and_si256(WideLanesAt<Set>(p + 64), WideLanesAt<Set>(p + 96)));
      if (_mm256_movemask_epi8(all) != -1)
        break;
    }
  }
  for (; end - p >= 32; p += 32) {
    const unsigned outside = ~static_cast<unsigned>(_mm256_movemask_epi8(WideLanesAt<Set>(p)));
    if (outside != 0)
      return p + CountTrailingZeros(outside);
  }
  if (end - p >= 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const unsigned outside = ~static_cast<unsigned>(_mm_movemask_epi8(Set::Lanes(v))) & 0xFFFFu;
    if (outside != 0)
      return p + CountTrailingZeros(outside);
    p += 16;
  }
  while (p != end && Set::Has(*p))
    ++p;
  return p;
}

// CountUnguarded 32 bytes at a time, from `p` on, where `p[-1]` may be read.
template <typename Set, typename Guard>
PLATFORM_AVX2 std::size_t WideCountUnguarded(const unsigned char* p, const unsigned char* end) {
  constexpr int kRoundsPerSum = 255;
  std::size_t count = 0;
  while (end - p >= 64) {
    __m256i first = _mm256_setzero_si256();
    __m256i second = _mm256_setzero_si256();
    for (int round = 0; round < kRoundsPerSum && end - p >= 64; ++round, p += 64) {
      first = _mm256_sub_epi8(first,
                              _mm256_andnot_si256(WideLanesAt<Guard>(p - 1), WideLanesAt<Set>(p)));
      second = _mm256_sub_epi8(
          second, _mm256_andnot_si256(WideLanesAt<Guard>(p + 31), WideLanesAt<Set>(p + 32)));
    }
    const __m256i sums = _mm256_add_epi64(_mm256_sad_epu8(first, _mm256_setzero_si256()),
                                          _mm256_sad_epu8(second, _mm256_setzero_si256()));
    const __m128i halves =
        _mm_add_epi64(_mm256_castsi256_si128(sums), _mm256_extracti128_si256(sums, 1));
    count += static_cast<std::size_t>(_mm_cvtsi128_si64(halves)) +
             static_cast<std::size_t>(_mm_cvtsi128_si64(_mm_srli_si128(halves, 8)));
  }
  for (; p != end; ++p)
    count += Set::Has(*p) && !Guard::Has(p[-1]);
  return count;
}

// CountBytesOf 32 bytes at a time, two vectors a round.
template <typename Set>
PLATFORM_AVX2 std::size_t WideCountBytesOf(const unsigned char* p, const unsigned char* end) {
  constexpr int kRoundsPerSum = 255;
  std::size_t count = 0;
  while (end - p >= 64) {
    __m256i first = _mm256_setzero_si256();
    __m256i second = _mm256_setzero_si256();
    for (int round = 0; round < kRoundsPerSum && end - p >= 64; ++round, p += 64) {
      first = _mm256_sub_epi8(first, WideLanesAt<Set>(p));
      second = _mm256_sub_epi8(second, WideLanesAt<Set>(p + 32));
    }
    const __m256i sums = _mm256_add_epi64(_mm256_sad_epu8(first, _mm256_setzero_si256()),
                                          _mm256_sad_epu8(second, _mm256_setzero_si256()));
    const __m128i halves =
        _mm_add_epi64(_mm256_castsi256_si128(sums), _mm256_extracti128_si256(sums, 1));
    count += static_cast<std::size_t>(_mm_cvtsi128_si64(halves)) +
             static_cast<std::size_t>(_mm_cvtsi128_si64(_mm_srli_si128(halves, 8)));
  }
  for (; p != end; ++p)
    count += Set::Has(*p);
  return count;
}

// LastByteOf 32 bytes at a time, from the end back.
template <typename Set>
PLATFORM_AVX2 const unsigned char* WideLastByteOf(const unsigned char* begin,
                                                  const unsigned char* end) {
  const unsigned char* p = end;
  while (p - begin >= 32 && _mm256_movemask_epi8(WideLanesAt<Set>(p - 32)) == 0)
    p -= 32;
  while (p != begin) {
    if (Set::Has(*--p))
      return p;
  }
  return end;
}

using WideLf = OneByte<'\n'>;

// The sum of the 32 byte counters of `counts`.
PLATFORM_AVX2 inline std::size_t WideSum(__m256i counts) {
  const __m256i sums = _mm256_sad_epu8(counts, _mm256_setzero_si256());
  const __m128i halves =
      _mm_add_epi64(_mm256_castsi256_si128(sums), _mm256_extracti128_si256(sums, 1));
  return static_cast<std::size_t>(_mm_cvtsi128_si64(halves)) +
         static_cast<std::size_t>(_mm_cvtsi128_si64(_mm_srli_si128(halves, 8)));
}

// SkipCountingLfs 128 bytes a round, as WideSkipBytesOf: the LF lanes of
// the round's four vectors go into byte counters, which are summed before
// any can pass 255.
template <typename Set>
PLATFORM_AVX2 const unsigned char* WideSkipCountingLfs(const unsigned char* begin,
                                                       const unsigned char* end, std::size_t& lfs) {
  constexpr int kRoundsPerSum = 63;
  const unsigned char* p = begin;
  // Most runs are short and end in their first vector.
  if (end - p >= 32) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const unsigned outside = ~static_cast<unsigned>(_mm256_movemask_epi8(Set::WideLanes(v)));
    if (outside != 0) {
      const int stop = CountTrailingZeros(outside);
      const unsigned below = (1u << stop) - 1;  // stop < 32
      lfs +=
          CountSetBits(static_cast<unsigned>(_mm256_movemask_epi8(WideLf::WideLanes(v))) & below);
      return p + stop;
    }
  }
  bool left = false;
  while (!left && end - p >= 128) {
    __m256i counts = _mm256_setzero_si256();
    for (int round = 0; round < kRoundsPerSum && end - p >= 128; ++round, p += 128) {
      // Each vector loaded once, for the set and for the LFs.
      __m256i v[4];
      for (int k = 0; k < 4; ++k)
        v[k] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * k));
      if constexpr (MakeLowBitsTable<Set>().test == LowBitsTable::kUpTo) {
        __m256i past[4];
        for (int k = 0; k < 4; ++k)
          past[k] = _mm256_subs_epu8(v[k], LookUp<Set>(v[k]));
        const __m256i any =
            _mm256_or_si256(_mm256_or_si256(past[0], past[1]), _mm256_or_si256(past[2], past[3]));
        left = !_mm256_testz_si256(any, any);
      } else {
        const __m256i all =
            _mm256_and_si256(_mm256_and_si256(Set::WideLanes(v[0]), Set::WideLanes(v[1])),
                             _mm256_and_si256(Set::WideLanes(v[2]), Set::WideLanes(v[3])));
        left = _mm256_movemask_epi8(all) != -1;
      }
      if (left)
        break;
      counts = _mm256_sub_epi8(
          counts,
          _mm256_add_epi8(_mm256_add_epi8(WideLf::WideLanes(v[0]), WideLf::WideLanes(v[1])),
                          _mm256_add_epi8(WideLf::WideLanes(v[2]), WideLf::WideLanes(v[3]))));
    }
    lfs += WideSum(counts);
  }
  // The rest is less than a round, or the round that leaves the set.
  const unsigned char* stop = WideSkipBytesOf<Set>(p, end);
  for (; p != stop; ++p)
    lfs += *p == '\n';
  return stop;
}
#endif

// The first byte from `begin` on that is not in `Set`, or `end`.
template <typename Set>
const unsigned char* SkipBytesOf(const unsigned char* begin, const unsigned char* end) {
#if PLATFORM_WIDE_SCAN
  if (__builtin_cpu_supports("avx2"))
    return WideSkipBytesOf<Set>(begin, end);
#endif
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
#if PLATFORM_WIDE_SCAN
  if (__builtin_cpu_supports("avx2"))
    return count + WideCountUnguarded<Set, Guard>(p, end);
#endif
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

// SkipBytesOf, adding to `lfs` the LFs among the bytes it passes, in the
// same loop: the bytes are looked at once.
template <typename Set>
const unsigned char* SkipCountingLfs(const unsigned char* begin, const unsigned char* end,
                                     std::size_t& lfs) {
  if constexpr (!Set::Has('\n')) {
    return SkipBytesOf<Set>(begin, end);
  } else {
#if PLATFORM_WIDE_SCAN
    if (__builtin_cpu_supports("avx2"))
      return WideSkipCountingLfs<Set>(begin, end, lfs);
#endif
    const unsigned char* p = begin;
#if PLATFORM_VECTOR_SCAN
    using Lf = OneByte<'\n'>;
    auto lanes = [](const unsigned char* at) {
      return Set::Lanes(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)));
    };
    auto lf_lanes = [](const unsigned char* at) {
      return Lf::Lanes(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)));
    };
    constexpr int kRoundsPerSum = 63;
    // Most runs are short and end in their first vector.
    if (end - p >= 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const unsigned outside = ~static_cast<unsigned>(_mm_movemask_epi8(Set::Lanes(v))) & 0xFFFFu;
      if (outside != 0) {
        const int stop = CountTrailingZeros(outside);
        lfs += CountSetBits(static_cast<unsigned>(_mm_movemask_epi8(Lf::Lanes(v))) &
                            ((1u << stop) - 1));
        return p + stop;
      }
    }
    bool left = false;
    while (!left && end - p >= 64) {
      __m128i counts = _mm_setzero_si128();
      for (int round = 0; round < kRoundsPerSum && end - p >= 64; ++round, p += 64) {
        const __m128i all = _mm_and_si128(_mm_and_si128(lanes(p), lanes(p + 16)),
                                          _mm_and_si128(lanes(p + 32), lanes(p + 48)));
        left = _mm_movemask_epi8(all) != 0xFFFF;
        if (left)
          break;
        counts =
            _mm_sub_epi8(counts, _mm_add_epi8(_mm_add_epi8(lf_lanes(p), lf_lanes(p + 16)),
                                              _mm_add_epi8(lf_lanes(p + 32), lf_lanes(p + 48))));
      }
      const __m128i sums = _mm_sad_epu8(counts, _mm_setzero_si128());
      lfs += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
             static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
    }
    // The rest is less than a round, or the round that leaves the set.
    const unsigned char* stop = SkipBytesOf<Set>(p, end);
    for (; p != stop; ++p)
      lfs += *p == '\n';
    return stop;
#else
    while (p != end && Set::Has(*p)) {
      lfs += *p == '\n';
      ++p;
    }
    return p;
#endif
  }
}

// How many bytes from `begin` to `end` are in `Set`.
template <typename Set>
std::size_t CountBytesOf(const unsigned char* begin, const unsigned char* end) {
#if PLATFORM_WIDE_SCAN
  if (__builtin_cpu_supports("avx2"))
    return WideCountBytesOf<Set>(begin, end);
#endif
  std::size_t count = 0;
  const unsigned char* p = begin;
#if PLATFORM_VECTOR_SCAN
  // As CountUnguarded, without the guard.
  constexpr int kRoundsPerSum = 255;
  auto lanes = [](const unsigned char* at) {
    return Set::Lanes(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)));
  };
  while (end - p >= 32) {
    __m128i first = _mm_setzero_si128();
    __m128i second = _mm_setzero_si128();
    for (int round = 0; round < kRoundsPerSum && end - p >= 32; ++round, p += 32) {
      first = _mm_sub_epi8(first, lanes(p));
      second = _mm_sub_epi8(second, lanes(p + 16));
    }
    const __m128i sums = _mm_add_epi64(_mm_sad_epu8(first, _mm_setzero_si128()),
                                       _mm_sad_epu8(second, _mm_setzero_si128()));
    count += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
             static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
  }
#endif
  for (; p != end; ++p)
    count += Set::Has(*p);
  return count;
}

// The last byte from `begin` to `end` that is in `Set`, or `end` when none
// is.
template <typename Set>
const unsigned char* LastByteOf(const unsigned char* begin, const unsigned char* end) {
#if PLATFORM_WIDE_SCAN
  if (__builtin_cpu_supports("avx2"))
    return WideLastByteOf<Set>(begin, end);
#endif
  const unsigned char* p = end;
#if PLATFORM_VECTOR_SCAN
  while (p - begin >= 16 && _mm_movemask_epi8(Set::Lanes(
                                _mm_loadu_si128(reinterpret_cast<const __m128i*>(p - 16)))) == 0)
    p -= 16;
#endif
  while (p != begin) {
    if (Set::Has(*--p))
      return p;
  }
  return end;
}

}  // namespace platform
