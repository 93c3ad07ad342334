#pragma once

#include <cstdint>

namespace matchchk {

// The reached, unsettled states of the search, by Dist and then by state
// index, which is the order of the literal scan (side, string, offset).
//
// A bucket per Dist: the search takes states in order of Dist and one step
// adds at most 50, so every queued Dist lies within 50 of the last one
// taken and 51 buckets, reused in turn, hold them all. Each bucket is a
// two-level bit set over the 10200 states, so the lowest index of a Dist is
// found with a few bit scans. The storage is fixed and lives outside the
// checker's heap.
class StateQueue {
 public:
  static constexpr int kStates = 10200;
  static constexpr int kMaxStep = 50;

  // Empties the queue; the next Dist taken may be anything from 0 on.
  void Reset();
  // Queues `state` at `dist`. `dist` lies within kMaxStep of every Dist
  // queued or taken since the last one taken.
  void Insert(int state, std::int32_t dist);
  // Moves a queued `state` from `old_dist` to the smaller `new_dist`.
  void Lower(int state, std::int32_t old_dist, std::int32_t new_dist);
  // Removes and gives the state of least Dist, the lowest index among
  // equal ones, or -1 when the queue is empty.
  int TakeLeast();

 private:
  static constexpr int kBuckets = kMaxStep + 1;
  static constexpr int kWords = (kStates + 63) / 64;        // 160
  static constexpr int kSummaryWords = (kWords + 63) / 64;  // 3
  static constexpr std::uint64_t kAllBuckets = (std::uint64_t{1} << kBuckets) - 1;

  struct Bucket {
    std::uint64_t summary[kSummaryWords];  // bit w: word w is not empty
    std::uint64_t words[kWords];           // bit s % 64 of word s / 64: state s
  };

  static int BucketOf(std::int32_t dist) { return static_cast<int>(dist % kBuckets); }
  void Set(int bucket, int state);
  void Clear(int bucket, int state);
  static int Lowest(const Bucket& bucket);

  Bucket buckets_[kBuckets];
  std::uint64_t filled_ = 0;  // bit b: bucket b is not empty
  std::int32_t base_ = 0;     // no queued Dist is below it
};

}  // namespace matchchk
