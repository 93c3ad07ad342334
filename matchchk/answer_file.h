#pragma once

#include <cstdint>
#include <string_view>

#include "matchchk/text_io.h"
#include "matchchk/types.h"
#include "platform/finding.h"
#include "platform/heap.h"

namespace matchchk {

// How reading the answer file ended; the driver chooses its verdict line
// and exit code from it.
enum class AnswerReadOutcome : std::uint8_t {
  kAccepted,   // read and of the right form: ready for checking
  kNotOpened,  // the file could not be opened
  kNoMemory,   // no room for the representations
  kIoError,    // reading failed after the file was opened
  kRejected,   // the content is not an answer of the right form
};

// What the answer file holds, as the reader fills it.
struct AnswerFile {
  std::int32_t& ReportedLength;
  Representation& Answer1;
  Representation& Answer2;
  // When not null, what the reader rejected and where, and the places
  // where the two representation lines begin.
  platform::Finding* Finding;
  platform::Place* LineStarts;
};

// Reads and validates the answer file: the length, and unless it is 0 one
// representation line per collection. At the first fault prints its one
// line.
// Note: the answer file is never closed, as the checker always left it: the
// process's end releases it, and a close that failed would leave a code
// pending that silences the rest of the report.
AnswerReadOutcome ReadAnswerFile(TextIo& io, platform::Heap& heap, std::string_view file_name,
                                 const Collection& collection1, const Collection& collection2,
                                 const AnswerFile& answer);

}  // namespace matchchk
