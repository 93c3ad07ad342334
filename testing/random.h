#pragma once

#include <cstdint>
#include <random>

namespace reference {

// The random source of every generated case: seeded numbers, the same on
// every machine, since mt19937_64's sequence is fixed by the standard and
// no library distribution comes between.
class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}

  std::uint64_t Next() { return engine_(); }
  // A number from 0 to n - 1.
  int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace reference
