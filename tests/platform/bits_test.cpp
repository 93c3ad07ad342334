// The lowest set bit, by the builtin and by the portable loop that every
// other compiler takes, against the bits counted one at a time.
#include "platform/bits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

int ZerosOneAtATime(std::uint64_t bits) {
  int zeros = 0;
  while (zeros < platform::kMaskBits && (bits >> zeros & 1) == 0)
    ++zeros;
  return zeros;
}

// 0, each bit alone, each bit with every bit above it, and random masks
// with each bit as their lowest.
std::vector<std::uint64_t> Masks() {
  std::vector<std::uint64_t> masks = {0, ~std::uint64_t{0}};
  std::mt19937_64 random(20241225);
  for (int bit = 0; bit < platform::kMaskBits; ++bit) {
    const std::uint64_t alone = std::uint64_t{1} << bit;
    masks.push_back(alone);
    masks.push_back(~(alone - 1));
    for (int i = 0; i < 8; ++i)
      masks.push_back((random() | 1) << bit);
  }
  return masks;
}

TEST(CountTrailingZeros, BothPathsCountAsOneBitAtATime) {
  for (std::uint64_t mask : Masks()) {
    SCOPED_TRACE(mask);
    EXPECT_EQ(platform::CountTrailingZerosPortable(mask), ZerosOneAtATime(mask));
    EXPECT_EQ(platform::CountTrailingZeros(mask), ZerosOneAtATime(mask));
  }
}

static_assert(platform::CountTrailingZerosPortable(0) == 64);
static_assert(platform::CountTrailingZerosPortable(std::uint64_t{1} << 63) == 63);
static_assert(platform::CountTrailingZeros(0x50) == 4);

}  // namespace
