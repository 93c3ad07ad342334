#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "matchchk/text_io.h"
#include "matchchk/types.h"
#include "platform/heap.h"

namespace matchchk {

// Why and where ReadTaskInput stopped, for a tool that tells its user; the
// checker's report keeps its one ERROR line.
struct TaskInputFault {
  enum class Kind {
    kNone,
    kIo,      // Status: the open or a read failed
    kNumber,  // Token is no integer
    kCount,   // Count is not from 0 to 100
    kLetter,  // byte Column of the string is no capital letter
    kMemory,
  };
  Kind Cause = Kind::kNone;
  std::uint64_t Line = 0;  // of the count or string at fault
  std::uint16_t Status = 0;
  std::string Token;
  std::int32_t Count = 0;
  std::size_t Column = 0;  // from 1
  unsigned char Byte = 0;
  // Where: the collection (1 or 2) and its string (from 1; 0 for the
  // count); the place of the count or of the wrong byte in the file as it
  // is, its lines ending at LF.
  int Side = 0;
  int Number = 0;
  platform::Place At;
};

// Reads the task's input: two counts of 0 to 100, each followed by that many
// lines of capital letters. At the first fault prints its one line, fills
// `fault` when it is given, and gives false. On success the file is closed.
// A fault's At is known; its Line, whose lines end as the reader ends them,
// only with `count_lines`, which costs a count over every byte read.
bool ReadTaskInput(TextIo& io, platform::Heap& heap, std::string_view file_name,
                   Collection& collection1, Collection& collection2,
                   TaskInputFault* fault = nullptr, bool count_lines = true);

// The index of the first byte that is not 'A' to 'Z', or the length.
std::size_t FirstNonLetter(const String50& string);

// True when every byte is 'A' to 'Z'; otherwise reports the wrong character.
bool CheckLetters(TextIo& io, const String50& string);

}  // namespace matchchk
