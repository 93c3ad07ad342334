#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/output.h"

namespace matchchk {

constexpr unsigned char kLf = 10;
constexpr unsigned char kCr = 13;
constexpr unsigned char kCtrlZ = 26;

// One text file being read. Reading goes through a fixed buffer, so a file
// of any size costs the same memory.
struct TextReader {
  std::string Name;
  bool Open = false;
  platform::Files::Handle Handle = -1;
  unsigned char Buffer[4096];
  std::size_t Position = 0;  // of the next unread byte within Buffer
  std::size_t Filled = 0;
};

struct IntegerText {
  std::int32_t Value;
  std::uint16_t ErrorPosition;  // 1-based; 0 = success
};

// The text operations through which the checker reads its files and writes
// its report. One pending code, IoStatus, serves all files and the report:
// while it is not 0 every read, test and write does nothing and gives its
// empty result, until TakeIoStatus collects it.
class TextIo {
 public:
  static constexpr std::uint16_t kNotOpen = 103;
  static constexpr std::uint16_t kNotOpenForReading = 104;
  static constexpr std::uint16_t kInvalidNumber = 106;

  TextIo(platform::Files& files, platform::Output& output) : files_(files), output_(output) {}

  void OpenForReading(TextReader& file, std::string_view name);
  void CloseFile(TextReader& file);
  unsigned char ReadChar(TextReader& file);
  std::string ReadString(TextReader& file, std::size_t max_count);
  void SkipLine(TextReader& file);
  std::int32_t ReadInteger(TextReader& file);
  bool AtLineEnd(TextReader& file);
  bool AtFileEnd(TextReader& file);
  std::uint16_t TakeIoStatus();

  void WriteText(std::string_view text);
  void WriteInteger(std::int32_t value);
  void EndOutputLine();
  // WriteText then EndOutputLine: one line of the report.
  void WriteLine(std::string_view text);

 private:
  bool CanRead(TextReader& file);
  // The next byte without consuming it, or -1 at the physical end; a failed
  // read stores its code and counts as the physical end.
  int Peek(TextReader& file);
  void Fail(int code);

  platform::Files& files_;
  platform::Output& output_;
  std::uint16_t io_status_ = 0;
};

// Converts a whole text: leading spaces are skipped, then the integer text
// rule must use up the rest.
IntegerText TextToInteger(std::string_view text);

}  // namespace matchchk
