#pragma once

#include <cstddef>

#include "matchchk/matchchk.h"
#include "matchchk/text_io.h"
#include "platform/heap.h"

namespace matchchk {

// Takes a block of `size` bytes after testing that a free block of that
// size exists; at a shortage it reports it and gives false.
template <typename T>
bool TakeBlock(platform::Heap& heap, TextIo& io, std::size_t size, T*& block) {
  if (heap.LargestFreeBlock() < size) {
    io.WriteLine(kOutOfMemoryLine);
    return false;
  }
  block = static_cast<T*>(heap.Take(size));
  return true;
}

}  // namespace matchchk
