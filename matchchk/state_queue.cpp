/*
 * Keeps waiting states in a ring of bit-set buckets, chosen by Dist modulo 51. Set and Clear keep
 * three levels in step: state words, summaries over them and a mask of filled buckets. TakeLeast
 * follows them downwards, from mask to summary to word, so it need not walk the state words.
 */
#include "matchchk/state_queue.h"

#include <bit>
#include <cstring>

namespace matchchk {

void StateQueue::Reset() {
  std::memset(buckets_, 0, sizeof buckets_);
  filled_ = 0;
  base_ = 0;
}

void StateQueue::Set(int bucket, int state) {
  Bucket& b = buckets_[bucket];
  const int word = state / 64;
  b.words[word] |= std::uint64_t{1} << (state % 64);
  b.summary[word / 64] |= std::uint64_t{1} << (word % 64);
  filled_ |= std::uint64_t{1} << bucket;
}

void StateQueue::Clear(int bucket, int state) {
  Bucket& b = buckets_[bucket];
  const int word = state / 64;
  b.words[word] &= ~(std::uint64_t{1} << (state % 64));
  if (b.words[word] != 0)
    return;
  b.summary[word / 64] &= ~(std::uint64_t{1} << (word % 64));
  for (std::uint64_t summary : b.summary) {
    if (summary != 0)
      return;
  }
  filled_ &= ~(std::uint64_t{1} << bucket);
}

int StateQueue::Lowest(const Bucket& bucket) {
  for (int s = 0; s < kSummaryWords; ++s) {
    if (bucket.summary[s] != 0) {
      const int word = s * 64 + std::countr_zero(bucket.summary[s]);
      return word * 64 + std::countr_zero(bucket.words[word]);
    }
  }
  return -1;
}

void StateQueue::Insert(int state, std::int32_t dist) {
  // Start states arrive before anything is taken, at Dist 0 to 50; the base
  // must not pass the least of them.
  if (filled_ == 0 || dist < base_)
    base_ = dist;
  Set(BucketOf(dist), state);
}

void StateQueue::Lower(int state, std::int32_t old_dist, std::int32_t new_dist) {
  // The old Dist must be the one the state was queued at, or its bit stays behind and the state is
  // taken twice.
  Clear(BucketOf(old_dist), state);
  Insert(state, new_dist);
}

int StateQueue::TakeLeast() {
  if (filled_ == 0)
    return -1;
  // Rotate the bucket mask so that bit k stands for Dist base_ + k.
  const int shift = BucketOf(base_);
  // With base_ 60, shift is 9: a state at Dist 105 sits in bucket 3, which turns to bit 3 + 51 - 9
  // = 45, and 60 + 45 = 105.
  const std::uint64_t rotated =
      shift == 0 ? filled_ : ((filled_ >> shift) | (filled_ << (kBuckets - shift))) & kAllBuckets;
  const int ahead = std::countr_zero(rotated);
  const int bucket = (shift + ahead) % kBuckets;
  const int state = Lowest(buckets_[bucket]);
  Clear(bucket, state);
  base_ += ahead;
  return state;
}

}  // namespace matchchk
