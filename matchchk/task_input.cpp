#include "matchchk/task_input.h"

#include <cstring>

#include "matchchk/byte_sets.h"
#include "matchchk/heap_blocks.h"

namespace matchchk {
namespace {

bool ReadCollection(TextIo& io, platform::Heap& heap, TextReader& file, Collection& collection) {
  std::int32_t count = io.ReadInteger(file);
  io.SkipLine(file);
  if (io.TakeIoStatus() != 0) {
    io.WriteLine(kIoErrorLine);
    return false;
  }
  if (count < 0 || count > kMaxStrings) {
    io.WriteLine("ERROR: The size of collection is wrong!");
    return false;
  }
  collection.Count = static_cast<std::int16_t>(count);
  if (!TakeBlock(heap, io, kCollectionBlock, collection.Strings))
    return false;
  for (int i = 1; i <= collection.Count; ++i) {
    std::string line = io.ReadString(file, kMaxStringLength);
    io.SkipLine(file);
    String50& slot = collection.Strings[i - 1];
    slot.Length = static_cast<std::uint8_t>(line.size());
    std::memcpy(slot.Chars, line.data(), line.size());
    if (io.TakeIoStatus() != 0) {
      io.WriteLine(kIoErrorLine);
      return false;
    }
    if (!CheckLetters(io, slot))
      return false;
  }
  return true;
}

}  // namespace

bool CheckLetters(TextIo& io, const String50& string) {
  for (unsigned char c : string.View()) {
    if (!CapitalLetter::Has(c)) {
      io.WriteLine("ERROR: Wrong character in input!");
      return false;
    }
  }
  return true;
}

bool ReadTaskInput(TextIo& io, platform::Heap& heap, std::string_view file_name,
                   Collection& collection1, Collection& collection2) {
  TextReader file;
  io.OpenForReading(file, file_name);
  if (io.TakeIoStatus() != 0) {
    io.WriteLine(kIoErrorLine);
    return false;
  }
  if (!ReadCollection(io, heap, file, collection1) ||
      !ReadCollection(io, heap, file, collection2)) {
    return false;
  }
  io.CloseFile(file);
  return true;
}

}  // namespace matchchk
