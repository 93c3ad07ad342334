/*
 * Take keeps two counters: used_ sums the requested sizes, while next_ also moves past padding.
 */
#include "platform/heap.h"

namespace platform {

Heap::Heap(std::size_t capacity)
    : capacity_(capacity), arena_(new unsigned char[capacity + kPaddingRoom]) {}

void* Heap::Take(std::size_t size) {
  // With an alignment of 16, next_ 20 rounds up to 32.
  std::size_t start = (next_ + kAlignment - 1) / kAlignment * kAlignment;
  if (size > LargestFreeBlock() || start + size > capacity_ + kPaddingRoom)
    return nullptr;
  used_ += size;
  next_ = start + size;
  return arena_.get() + start;
}

}  // namespace platform
