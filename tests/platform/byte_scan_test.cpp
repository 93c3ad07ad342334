// The scans of both readers, for every set they scan with and every byte:
// the lane tests of 16 and 32 bytes against the one-byte test, and where a scan stops.
#include "platform/byte_scan.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "coverchk/byte_sets.h"
#include "matchchk/byte_sets.h"

namespace {

// Calls `check.operator()<Set>(name)` for every set a reader scans with.
template <typename Check>
void ForEverySet(Check check) {
  check.template operator()<matchchk::CapitalLetter>("matchchk::CapitalLetter");
  check.template operator()<matchchk::Blank>("matchchk::Blank");
  check.template operator()<matchchk::TokenByte>("matchchk::TokenByte");
  check.template operator()<matchchk::LineByte>("matchchk::LineByte");
  // As the reader takes the LFs out of a line under the CR LF rule.
  check.template operator()<platform::Except<matchchk::LineByte, platform::OneByte<'\n'>>>(
      "matchchk::LineByte without LF");
  check.template operator()<matchchk::WhiteSpace>("matchchk::WhiteSpace");
  check.template operator()<coverchk::CarriageReturn>("coverchk::CarriageReturn");
  // As the reader's SkipText joins the CRs to a set.
  check.template operator()<platform::AnyOf<coverchk::Blank, coverchk::CarriageReturn>>(
      "coverchk::Blank with CR");
  check.template operator()<platform::AnyOf<coverchk::Zero, coverchk::CarriageReturn>>(
      "coverchk::Zero with CR");
}

#if PLATFORM_VECTOR_SCAN
// The bytes whose lane Lanes gets wrong, each of the 256 bytes tried in
// each of the sixteen lanes.
template <typename Set>
std::string WrongLanes() {
  std::string wrong;
  for (int shift = 0; shift < 16; ++shift) {
    for (int first = 0; first < 256; first += 16) {
      unsigned char bytes[16];
      for (int k = 0; k < 16; ++k)
        bytes[k] = static_cast<unsigned char>(first + (k + shift) % 16);
      unsigned char lanes[16];
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes), Set::Lanes(v));
      for (int k = 0; k < 16; ++k) {
        if (lanes[k] != (Set::Has(bytes[k]) ? 0xFF : 0x00))
          wrong += " " + std::to_string(bytes[k]) + " in lane " + std::to_string(k);
      }
    }
  }
  return wrong;
}

TEST(ByteScan, LanesHoldTheBytesThatHasHolds) {
  ForEverySet([]<typename Set>(const char* name) { EXPECT_EQ(WrongLanes<Set>(), "") << name; });
}
#endif

#if PLATFORM_WIDE_SCAN
// The same for the 32 lanes of WideLanes, each byte in each lane.
template <typename Set>
PLATFORM_AVX2 std::string WrongWideLanes() {
  std::string wrong;
  for (int shift = 0; shift < 32; ++shift) {
    for (int first = 0; first < 256; first += 32) {
      unsigned char bytes[32];
      for (int k = 0; k < 32; ++k)
        bytes[k] = static_cast<unsigned char>(first + (k + shift) % 32);
      unsigned char lanes[32];
      const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(lanes), Set::WideLanes(v));
      for (int k = 0; k < 32; ++k) {
        if (lanes[k] != (Set::Has(bytes[k]) ? 0xFF : 0x00))
          wrong += " " + std::to_string(bytes[k]) + " in lane " + std::to_string(k);
      }
    }
  }
  return wrong;
}

TEST(ByteScan, WideLanesHoldTheBytesThatHasHolds) {
  if (!__builtin_cpu_supports("avx2"))
    GTEST_SKIP() << "this processor has no AVX2: the 32-byte scans are NOT tested";
  ForEverySet([]<typename Set>(const char* name) { EXPECT_EQ(WrongWideLanes<Set>(), "") << name; });
  // Bounds up to which the bytes with some low bits are members, where
  // other low bits have none: no set of the readers is of that form.
  using Bounded = platform::AnyOf<platform::ByteRange<0, 9>, platform::ByteRange<16, 18>>;
  static_assert(platform::MakeLowBitsTable<Bounded>().test == platform::LowBitsTable::kUpTo);
  EXPECT_EQ(WrongWideLanes<Bounded>(), "");
}
#endif

// The places where SkipBytesOf stops wrongly: in a run of 181 bytes of the
// set, any one byte at any place, so that it falls into each vector of a
// round of four, into a vector after the rounds (of 32 bytes and of 16
// where the scan takes 32), or behind the last one.
template <typename Set>
std::string WrongStops() {
  constexpr std::size_t kRun = 128 + 32 + 16 + 5;
  int member = 0;
  while (!Set::Has(static_cast<unsigned char>(member)))
    ++member;
  std::string wrong;
  for (int byte = 0; byte < 256; ++byte) {
    for (std::size_t at = 0; at < kRun; ++at) {
      std::vector<unsigned char> run(kRun, static_cast<unsigned char>(member));
      run[at] = static_cast<unsigned char>(byte);
      const unsigned char* stop = platform::SkipBytesOf<Set>(run.data(), run.data() + kRun);
      const std::size_t expected = Set::Has(run[at]) ? kRun : at;
      if (static_cast<std::size_t>(stop - run.data()) != expected)
        wrong += " " + std::to_string(byte) + " at " + std::to_string(at);
    }
  }
  return wrong;
}

TEST(ByteScan, SkipStopsAtTheFirstByteOutsideTheSet) {
  ForEverySet([]<typename Set>(const char* name) { EXPECT_EQ(WrongStops<Set>(), "") << name; });
}

using Lf = platform::OneByte<'\n'>;
using Cr = platform::OneByte<'\r'>;

// Runs of LFs, CRs and other bytes whose sizes cross the lanes of 16 and
// 32 bytes and the 255 rounds between a count's sums.
std::vector<std::vector<unsigned char>> MixedRuns() {
  std::mt19937 random(7);
  const unsigned char kBytes[] = {'\n', '\r', 'x', '\r', 'x', 'x'};
  std::vector<std::vector<unsigned char>> runs;
  for (std::size_t size : {0, 1, 15, 16, 17, 33, 64, 65, 66, 129, 4095, 4081, 4097, 20000}) {
    for (int k = 0; k < 4; ++k) {
      std::vector<unsigned char> run(size);
      for (unsigned char& byte : run)
        byte = kBytes[random() % 6];
      runs.push_back(run);
    }
  }
  return runs;
}

bool IsUnguardedLf(const std::vector<unsigned char>& run, std::size_t i, unsigned char before) {
  return run[i] == '\n' && (i == 0 ? before : run[i - 1]) != '\r';
}

// LFs that follow no CR, counted against a count byte by byte.
TEST(ByteScan, CountUnguardedCountsAsTheBytesDo) {
  for (const std::vector<unsigned char>& run : MixedRuns()) {
    for (unsigned char before : {'\r', 'x'}) {
      std::size_t expected = 0;
      for (std::size_t i = 0; i < run.size(); ++i)
        expected += IsUnguardedLf(run, i, before);
      const std::size_t counted =
          platform::CountUnguarded<Lf, Cr>(run.data(), run.data() + run.size(), before);
      EXPECT_EQ(counted, expected) << run.size() << " bytes after " << int{before};
    }
  }
  // Every lane a hit, for more rounds than a byte counter holds.
  const std::vector<unsigned char> lfs(64 * 600 + 5, '\n');
  const std::size_t counted =
      platform::CountUnguarded<Lf, Cr>(lfs.data(), lfs.data() + lfs.size(), 'x');
  EXPECT_EQ(counted, lfs.size());
}

// LFs counted, and the last one found, against a look at each byte.
TEST(ByteScan, CountBytesOfAndLastByteOfTakeTheBytesAsTheyAre) {
  for (const std::vector<unsigned char>& run : MixedRuns()) {
    const unsigned char* begin = run.data();
    const unsigned char* end = begin + run.size();
    std::size_t expected = 0;
    const unsigned char* last = end;
    for (const unsigned char* p = begin; p != end; ++p) {
      expected += *p == '\n';
      if (*p == '\n')
        last = p;
    }
    EXPECT_EQ(platform::CountBytesOf<Lf>(begin, end), expected) << run.size();
    EXPECT_EQ(platform::LastByteOf<Lf>(begin, end), last) << run.size();
  }
  const std::vector<unsigned char> lfs(64 * 600 + 5, '\n');
  EXPECT_EQ(platform::CountBytesOf<Lf>(lfs.data(), lfs.data() + lfs.size()), lfs.size());
}

// SkipCountingLfs stops where SkipBytesOf does and counts the LFs before
// its stop: in a run of the set, LFs at every third place where the set
// holds them, any one byte at any place; and a run of LFs alone for more
// rounds than a byte counter holds.
template <typename Set>
std::string WrongCounts() {
  constexpr std::size_t kRun = 128 * 3 + 32 + 16 + 5;
  int member = 0;
  while (!Set::Has(static_cast<unsigned char>(member)) || member == '\n')
    ++member;
  std::string wrong;
  for (int byte = 0; byte < 256; ++byte) {
    for (std::size_t at = 0; at < kRun; at += 1 + at % 5) {
      std::vector<unsigned char> run(kRun, static_cast<unsigned char>(member));
      for (std::size_t k = 0; k < kRun && Set::Has('\n'); k += 3)
        run[k] = '\n';
      run[at] = static_cast<unsigned char>(byte);
      const unsigned char* expected_stop =
          platform::SkipBytesOf<Set>(run.data(), run.data() + kRun);
      std::size_t expected_lfs = 0;
      for (const unsigned char* p = run.data(); p != expected_stop; ++p)
        expected_lfs += *p == '\n';
      std::size_t lfs = 5;
      const unsigned char* stop =
          platform::SkipCountingLfs<Set>(run.data(), run.data() + kRun, lfs);
      if (stop != expected_stop || lfs != 5 + expected_lfs)
        wrong += " " + std::to_string(byte) + " at " + std::to_string(at);
    }
  }
  if constexpr (Set::Has('\n')) {
    const std::vector<unsigned char> lfs(128 * 70 + 37, '\n');
    std::size_t counted = 0;
    if (platform::SkipCountingLfs<Set>(lfs.data(), lfs.data() + lfs.size(), counted) !=
            lfs.data() + lfs.size() ||
        counted != lfs.size())
      wrong += " in a run of LFs alone";
  }
  return wrong;
}

TEST(ByteScan, SkipCountingLfsStopsAsSkipDoesAndCountsTheLfsPassed) {
  ForEverySet([]<typename Set>(const char* name) { EXPECT_EQ(WrongCounts<Set>(), "") << name; });
}

}  // namespace
