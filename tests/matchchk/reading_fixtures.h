#pragma once

// Shared by the reading tests of matchchk: the report's fixed head and a
// whole run in process, on files in memory.
#include <cstddef>
#include <optional>
#include <string>

#include "matchchk/driver.h"
#include "platform/heap.h"
#include "testing/memory_platform.h"

namespace reading_test {

inline const std::string kCrLf = "\r\n";
inline const std::string kInputHead =
    std::string(matchchk::kSeparatorWidth, '-') + "\r\nReading input file...\r\n";
inline const std::string kAnswerHead = kInputHead + "Reading output file...\r\n";
inline const std::string kNotAccepted = "RESULT: Solution NOT accepted!\r\n";
inline const std::string kIoError = "ERROR: I/O error occured!\r\n";
inline const std::string kOutOfMemory = "ERROR: Out of memory!\r\n";

// One run of RunMatchCheck on files in memory. The heap, and with it every
// block that the state points into, lives as long as the run.
struct InProcessRun {
  explicit InProcessRun(std::size_t heap_capacity = platform::Heap::kProgramCapacity,
                        std::optional<std::size_t> output_fails_from = std::nullopt)
      : output(output_fails_from), heap(heap_capacity) {}

  int Run() { return matchchk::RunMatchCheck({files, output, heap}, state); }
  std::size_t HeapTaken() const { return capacity - heap.LargestFreeBlock(); }

  reference::MemoryFiles files;
  reference::MemoryOutput output;
  platform::Heap heap;
  std::size_t capacity = heap.LargestFreeBlock();
  matchchk::CheckerState state;
};

}  // namespace reading_test
