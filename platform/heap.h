#pragma once

#include <cstddef>
#include <memory>

namespace platform {

// A heap of fixed-size blocks that are never given back, as the checkers
// use it: before each block they ask for the largest free block and report
// a shortage themselves. Blocks are carved one after another from one
// arena, so the largest free block is simply what is left of the capacity.
class Heap {
 public:
  static constexpr std::size_t kProgramCapacity = 655360;

  explicit Heap(std::size_t capacity = kProgramCapacity);

  std::size_t LargestFreeBlock() const { return capacity_ - used_; }
  // A block of `size` bytes, aligned for any scalar; nullptr when it does
  // not fit. Its contents are undefined.
  void* Take(std::size_t size);

 private:
  static constexpr std::size_t kAlignment = alignof(std::max_align_t);
  // Room for the alignment of every block a run can take, so that padding
  // never counts against the capacity.
  static constexpr std::size_t kPaddingRoom = 64 * kAlignment;

  std::size_t capacity_;
  std::size_t used_ = 0;
  std::size_t next_ = 0;
  std::unique_ptr<unsigned char[]> arena_;
};

}  // namespace platform
