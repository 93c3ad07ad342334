#include "matchchk/search/state_queue.h"

#include "platform/bits.h"

namespace matchchk {

void StateQueue::Reset() {
  // A bucket not filled holds nothing; a filled one, just the words its
  // summary names.
  for (std::uint64_t filled = Filled; filled != 0; filled &= filled - 1) {
    Bucket& b = Buckets[platform::CountTrailingZeros(filled)];
    for (int s = 0; s < kSummaryWords; ++s) {
      for (std::uint64_t words = b.Summary[s]; words != 0; words &= words - 1)
        b.Words[s * kWordBits + platform::CountTrailingZeros(words)] = 0;
      b.Summary[s] = 0;
    }
  }
  Filled = 0;
  Base = 0;
}

void StateQueue::Set(int bucket, int state) {
  Bucket& b = Buckets[bucket];
  if ((Cleared & Bit(bucket)) == 0) {
    b = Bucket{};
    Cleared |= Bit(bucket);
  }
  const int word = state / kWordBits;
  b.Words[word] |= Bit(state);
  b.Summary[word / kWordBits] |= Bit(word);
  Filled |= Bit(bucket);
}

void StateQueue::Clear(int bucket, int state) {
  Bucket& b = Buckets[bucket];
  const int word = state / kWordBits;
  b.Words[word] &= ~Bit(state);
  if (b.Words[word] != 0)
    return;
  b.Summary[word / kWordBits] &= ~Bit(word);
  for (std::uint64_t summary : b.Summary) {
    if (summary != 0)
      return;
  }
  Filled &= ~Bit(bucket);
}

int StateQueue::Lowest(const Bucket& bucket) {
  for (int s = 0; s < kSummaryWords; ++s) {
    if (bucket.Summary[s] != 0) {
      const int word = s * kWordBits + platform::CountTrailingZeros(bucket.Summary[s]);
      return word * kWordBits + platform::CountTrailingZeros(bucket.Words[word]);
    }
  }
  return -1;
}

void StateQueue::Insert(int state, std::int32_t dist) {
  // Start states arrive before anything is taken, at Dist 0 to 50; the base
  // must not pass the least of them.
  if (Filled == 0 || dist < Base)
    Base = dist;
  Set(BucketOf(dist), state);
}

void StateQueue::Lower(int state, std::int32_t old_dist, std::int32_t new_dist) {
  Clear(BucketOf(old_dist), state);
  Insert(state, new_dist);
}

int StateQueue::TakeLeast() {
  if (Filled == 0)
    return -1;
  // Rotate the bucket mask so that bit k stands for Dist Base + k.
  const int shift = BucketOf(Base);
  const std::uint64_t rotated =
      shift == 0 ? Filled : ((Filled >> shift) | (Filled << (kBuckets - shift))) & kAllBuckets;
  const int ahead = platform::CountTrailingZeros(rotated);
  const int bucket = (shift + ahead) % kBuckets;
  const int state = Lowest(Buckets[bucket]);
  Clear(bucket, state);
  Base += ahead;
  return state;
}

}  // namespace matchchk
