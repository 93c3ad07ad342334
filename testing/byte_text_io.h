#pragma once

// The text operations of matchchk one byte at a time, each read asking for
// a single byte: the reference that the buffered operations are held to.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/output.h"

namespace reference {

struct ByteTextFile {
  std::string name;
  bool open = false;
  platform::Files::Handle handle = -1;
  int next = -1;  // the byte read ahead, or -1
};

class ByteTextIo {
 public:
  ByteTextIo(platform::Files& files, platform::Output& output) : files_(files), output_(output) {}

  void OpenForReading(ByteTextFile& file, std::string_view name);
  void CloseFile(ByteTextFile& file);
  unsigned char ReadChar(ByteTextFile& file);
  std::string ReadString(ByteTextFile& file, std::size_t max_count);
  void SkipLine(ByteTextFile& file);
  std::int32_t ReadInteger(ByteTextFile& file);
  bool AtLineEnd(ByteTextFile& file);
  bool AtFileEnd(ByteTextFile& file);
  std::uint16_t TakeIoStatus();
  std::size_t ReadLetters(ByteTextFile& file, unsigned char* letters, std::size_t max_count);
  void SkipWhiteSpace(ByteTextFile& file);
  void WriteText(std::string_view text);
  void EndOutputLine();

 private:
  bool CanRead(ByteTextFile& file);
  // The next byte, read ahead when there is none, or -1 at the physical end
  // or after a failed read, which stores its code.
  int Peek(ByteTextFile& file);
  void Consume(ByteTextFile& file) { file.next = -1; }

  platform::Files& files_;
  platform::Output& output_;
  std::uint16_t io_status_ = 0;
};

}  // namespace reference
