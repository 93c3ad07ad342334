#pragma once

#include <cstdint>
#include <string_view>

#include "matchchk/text_io.h"
#include "matchchk/types.h"
#include "platform/heap.h"

namespace matchchk {

// What reading the answer file leaves for the driver.
struct AnswerFile {
  std::int32_t& ReportedLength;
  Representation& Answer1;
  Representation& Answer2;
  bool& AnswerRejected;            // after a failure: the fault lies in the answer's content
  std::int16_t& AnswerReadStatus;  // after a failure: 0 memory, 1 not opened, 2 read or form
};

// Reads and validates the answer file: the length, and unless it is 0 one
// representation line per collection. At the first fault prints its one
// line and gives false.
bool ReadAnswerFile(TextIo& io, platform::Heap& heap, std::string_view file_name,
                    const Collection& collection1, const Collection& collection2,
                    const AnswerFile& answer);

// The number of the first string of the collection equal to `word`, or -1.
std::int16_t FindString(const Collection& collection, std::string_view word);

}  // namespace matchchk
