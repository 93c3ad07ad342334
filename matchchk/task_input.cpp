/*
 * Reads two collections from one file and stops at the first fault with a record of where it lay.
 * ReadTaskInput opens the file and passes one fault record through two ReadCollection runs, in
 * file order. Each run takes a count, a heap block and then the strings, testing TextIo's pending
 * code before the values.
 */
#include "matchchk/task_input.h"

#include <cstring>

#include "matchchk/byte_sets.h"
#include "matchchk/heap_blocks.h"
#include "matchchk/matchchk.h"

namespace matchchk {
namespace {

bool ReadCollection(TextIo& io, platform::Heap& heap, TextReader& file, Collection& collection,
                    TaskInputFault& fault) {
  using Kind = TaskInputFault::Kind;
  std::int32_t count = io.ReadInteger(file, &fault.Token);
  fault.Line = file.Line();
  ++fault.Side;
  fault.Number = 0;
  fault.At = platform::Along(file.Here(), -static_cast<std::int64_t>(fault.Token.size()));
  io.SkipLine(file);
  // The code is collected before anything is printed, since WriteLine writes nothing while one is
  // pending. It is tested before the range, because a failed read gives 0, which would pass as a
  // count.
  if (std::uint16_t status = io.TakeIoStatus(); status != 0) {
    io.WriteLine(kIoErrorLine);
    fault.Cause = status == platform::kInvalidNumber ? Kind::kNumber : Kind::kIo;
    fault.Status = status;
    return false;
  }
  if (count < 0 || count > kMaxStrings) {
    io.WriteLine(kCollectionSizeLine);
    fault.Cause = Kind::kCount;
    fault.Count = count;
    return false;
  }
  collection.Count = static_cast<std::int16_t>(count);
  if (!TakeBlock(heap, io, kCollectionBlock, collection.Strings)) {
    fault.Cause = Kind::kMemory;
    return false;
  }
  for (int i = 1; i <= collection.Count; ++i) {
    fault.At = file.Here();
    fault.Number = i;
    // A line of 60 letters gives its first 50; SkipLine drops the rest, so the next read starts on
    // a new line.
    std::string line = io.ReadString(file, kMaxStringLength);
    fault.Line = file.Line();
    io.SkipLine(file);
    String50& slot = collection.Strings[i - 1];
    slot.Length = static_cast<std::uint8_t>(line.size());
    std::memcpy(slot.Chars, line.data(), line.size());
    if (std::uint16_t status = io.TakeIoStatus(); status != 0) {
      io.WriteLine(kIoErrorLine);
      fault.Cause = Kind::kIo;
      fault.Status = status;
      return false;
    }
    if (!CheckLetters(io, slot)) {
      fault.Cause = Kind::kLetter;
      // In "ABcD" the index is 2, so Column is 3, Byte is 'c' and At moves 2 on from the string's
      // start.
      fault.Column = FirstNonLetter(slot) + 1;
      fault.Byte = slot.Chars[fault.Column - 1];
      fault.At = platform::Along(fault.At, static_cast<std::int64_t>(fault.Column) - 1);
      return false;
    }
  }
  return true;
}

}  // namespace

std::size_t FirstNonLetter(const String50& string) {
  const std::string_view bytes = string.View();
  std::size_t at = 0;
  while (at < bytes.size() && bytes[at] >= 'A' && bytes[at] <= 'Z')
    ++at;
  return at;
}

bool CheckLetters(TextIo& io, const String50& string) {
  if (FirstNonLetter(string) < string.Length) {
    io.WriteLine(kInputCharacterLine);
    return false;
  }
  return true;
}

bool ReadTaskInput(TextIo& io, platform::Heap& heap, std::string_view file_name,
                   Collection& collection1, Collection& collection2, TaskInputFault* fault,
                   bool count_lines) {
  TaskInputFault unused;
  TaskInputFault& found = fault != nullptr ? *fault : unused;
  // Side must start at 0, as each ReadCollection raises it by one.
  found = {};
  TextReader file;
  // Asked for before the open, which resets the place counter but carries this setting over.
  if (fault != nullptr)
    file.KeepPlaces();
  if (fault != nullptr && count_lines)
    file.CountLines();
  io.OpenForReading(file, file_name);
  if (std::uint16_t status = io.TakeIoStatus(); status != 0) {
    io.WriteLine(kIoErrorLine);
    found.Cause = TaskInputFault::Kind::kIo;
    found.Status = status;
    return false;
  }
  if (!ReadCollection(io, heap, file, collection1, found) ||
      !ReadCollection(io, heap, file, collection2, found)) {
    return false;
  }
  io.CloseFile(file);
  return true;
}

}  // namespace matchchk
