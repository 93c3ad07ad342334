#pragma once

#include <string_view>

#include "matchchk/text_io.h"
#include "matchchk/types.h"
#include "platform/heap.h"

namespace matchchk {

// Reads the task's input: two counts of 0 to 100, each followed by that many
// lines of capital letters. At the first fault prints its one line and
// gives false. On success the file is closed.
bool ReadTaskInput(TextIo& io, platform::Heap& heap, std::string_view file_name,
                   Collection& collection1, Collection& collection2);

// True when every byte is 'A' to 'Z'; otherwise reports the wrong character.
bool CheckLetters(TextIo& io, const String50& string);

}  // namespace matchchk
