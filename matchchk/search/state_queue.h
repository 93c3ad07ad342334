#pragma once

#include <cstdint>

#include "matchchk/search/tables.h"
#include "matchchk/types.h"

namespace matchchk {

// The reached, unsettled states of the search, by Dist and then by state
// index, which is the order of the literal scan (side, string, offset).
//
// A bucket per Dist: the search takes states in order of Dist and one step
// adds at most the length of a string, so every queued Dist lies within 50
// of the last one taken and 51 buckets, reused in turn, hold them all. Each
// bucket is a two-level bit set over the 10200 states, so the lowest index
// of a Dist is found with a few bit scans. The storage is fixed and lives
// outside the checker's heap; a bucket's is cleared when it is first used,
// so that a small search touches little of its 66 KB.
class StateQueue {
 public:
  // Empties the queue; the next Dist taken may be anything from 0 on.
  // A queue starts empty.
  void Reset();
  // Queues `state` at `dist`. `dist` lies within kMaxStringLength of every
  // Dist queued or taken since the last one taken.
  void Insert(int state, std::int32_t dist);
  // Moves a queued `state` from `old_dist` to the smaller `new_dist`.
  void Lower(int state, std::int32_t old_dist, std::int32_t new_dist);
  // Removes and gives the state of least Dist, the lowest index among
  // equal ones, or -1 when the queue is empty.
  int TakeLeast();

 private:
  static constexpr int kBuckets = kMaxStringLength + 1;
  static constexpr int kWordBits = 64;
  static constexpr int kWords = (kStates + kWordBits - 1) / kWordBits;        // 160
  static constexpr int kSummaryWords = (kWords + kWordBits - 1) / kWordBits;  // 3
  static constexpr std::uint64_t kAllBuckets = (std::uint64_t{1} << kBuckets) - 1;

  struct Bucket {
    std::uint64_t Summary[kSummaryWords];  // bit w: word w is not empty
    std::uint64_t Words[kWords];           // bit s % 64 of word s / 64: state s
  };

  static int BucketOf(std::int32_t dist) { return static_cast<int>(dist % kBuckets); }
  static std::uint64_t Bit(int position) { return std::uint64_t{1} << (position % kWordBits); }
  void Set(int bucket, int state);
  void Clear(int bucket, int state);
  static int Lowest(const Bucket& bucket);

  Bucket Buckets[kBuckets];
  std::uint64_t Filled = 0;   // bit b: bucket b is not empty
  std::uint64_t Cleared = 0;  // bit b: bucket b holds just its states; else it is unused
  std::int32_t Base = 0;      // no queued Dist is below it
};

}  // namespace matchchk
