/*
 * Reads text through a single byte of look-ahead per file and reports trouble through one status
 * shared by all files and the output. Peek fills the look-ahead and Consume empties it, so a
 * reader can stop at a byte and leave it for the next call. Once the status is nonzero, reads
 * return their end or empty values and writes do nothing until TakeIoStatus hands over the code
 * and clears it. Opening and closing go ahead regardless of the status.
 */
#include "testing/byte_text_io.h"

#include "matchchk/text_io.h"
#include "platform/runtime_codes.h"
#include "platform/text_bytes.h"

namespace reference {
namespace {

using matchchk::TextIo;
using platform::kCr;
using platform::kCtrlZ;
using platform::kLf;

constexpr std::size_t kKeptNameLength = 79;

// Line ends count as blank, so ReadInteger crosses lines to find its number. Ctrl-Z and -1 do not,
// which stops the skipping at the end.
bool IsBlank(int byte) {
  return byte >= 0 && byte <= ' ' && byte != kCtrlZ;
}

}  // namespace

bool ByteTextIo::CanRead(ByteTextFile& file) {
  if (io_status_ != 0)
    return false;
  if (!file.open) {
    io_status_ = platform::kNotOpenForReading;
    return false;
  }
  return true;
}

int ByteTextIo::Peek(ByteTextFile& file) {
  if (file.next >= 0)
    return file.next;
  unsigned char byte = 0;
  std::size_t got = 0;
  if (int code = files_.Read(file.handle, &byte, 1, got); code != 0) {
    io_status_ = static_cast<std::uint16_t>(code);
    return -1;
  }
  // Nothing is remembered at the end: next stays -1, and another Peek asks the file again.
  if (got == 0)
    return -1;
  file.next = byte;
  return byte;
}

void ByteTextIo::OpenForReading(ByteTextFile& file, std::string_view name) {
  // The cut name is also the one opened, not just the one kept.
  file.name = std::string(name.substr(0, kKeptNameLength));
  // If this close fails, its code stays in the status even when the open below succeeds.
  if (file.open)
    CloseFile(file);
  platform::Files::Handle handle = -1;
  if (int code = files_.Open(file.name, handle); code != 0) {
    file.open = false;
    io_status_ = static_cast<std::uint16_t>(code);
    return;
  }
  file.open = true;
  file.handle = handle;
  // Drops a byte read ahead from the file that was open before.
  file.next = -1;
}

void ByteTextIo::CloseFile(ByteTextFile& file) {
  if (!file.open) {
    io_status_ = platform::kNotOpen;
    return;
  }
  // Cleared before the close, so the file counts as closed even if that fails.
  file.open = false;
  if (int code = files_.Close(file.handle); code != 0)
    io_status_ = static_cast<std::uint16_t>(code);
}

// A Ctrl-Z in the file is consumed and returned. At the physical end or on an error the same value
// is returned with nothing consumed.
unsigned char ByteTextIo::ReadChar(ByteTextFile& file) {
  if (!CanRead(file))
    return kCtrlZ;
  int byte = Peek(file);
  if (byte < 0)
    return kCtrlZ;
  Consume(file);
  return static_cast<unsigned char>(byte);
}

std::string ByteTextIo::ReadString(ByteTextFile& file, std::size_t max_count) {
  std::string result;
  if (!CanRead(file))
    return result;
  while (result.size() < max_count) {
    int byte = Peek(file);
    // The CR stays unread, so further calls give empty strings until SkipLine passes it. A lone LF
    // is taken as text.
    if (byte < 0 || byte == kCr || byte == kCtrlZ)
      break;
    result += static_cast<char>(byte);
    Consume(file);
  }
  return result;
}

void ByteTextIo::SkipLine(ByteTextFile& file) {
  if (!CanRead(file))
    return;
  for (;;) {
    int byte = Peek(file);
    if (byte < 0 || byte == kCtrlZ)
      return;
    Consume(file);
    if (byte == kCr)
      break;
  }
  // LF matters only right after CR: "A", LF, "B", CR, LF is skipped as one line.
  if (Peek(file) == kLf)
    Consume(file);
}

std::int32_t ByteTextIo::ReadInteger(ByteTextFile& file) {
  if (!CanRead(file))
    return 0;
  int byte = Peek(file);
  while (IsBlank(byte)) {
    Consume(file);
    byte = Peek(file);
  }
  std::string token;
  while (token.size() < TextIo::kMaxTokenLength && byte > ' ') {
    token += static_cast<char>(byte);
    Consume(file);
    // At the length limit no further byte is requested, and the rest of a longer token is left for
    // the next read.
    byte = token.size() < TextIo::kMaxTokenLength ? Peek(file) : -1;
  }
  // Reached at the end, at Ctrl-Z or after a failed read; the first two give 0 without setting an
  // error.
  if (token.empty())
    return 0;
  // A token holds no space, so only the integer text rule decides.
  matchchk::IntegerText value = matchchk::TextToInteger(token);
  if (value.ErrorPosition == 0)
    return value.Value;
  // A read failure that cut the token short keeps its own code.
  if (io_status_ == 0)
    io_status_ = platform::kInvalidNumber;
  return 0;
}

bool ByteTextIo::AtLineEnd(ByteTextFile& file) {
  if (!CanRead(file))
    return true;
  int byte = Peek(file);
  return byte < 0 || byte == kCr || byte == kCtrlZ;
}

bool ByteTextIo::AtFileEnd(ByteTextFile& file) {
  if (!CanRead(file))
    return true;
  int byte = Peek(file);
  return byte < 0 || byte == kCtrlZ;
}

std::uint16_t ByteTextIo::TakeIoStatus() {
  std::uint16_t code = io_status_;
  io_status_ = 0;
  return code;
}

std::size_t ByteTextIo::ReadLetters(ByteTextFile& file, unsigned char* letters,
                                    std::size_t max_count) {
  std::size_t count = 0;
  if (!CanRead(file))
    return count;
  while (count < max_count) {
    int byte = Peek(file);
    if (byte < 'A' || byte > 'Z')
      break;
    letters[count++] = static_cast<unsigned char>(byte);
    Consume(file);
  }
  return count;
}

void ByteTextIo::SkipWhiteSpace(ByteTextFile& file) {
  if (!CanRead(file))
    return;
  for (int byte = Peek(file); byte == '\t' || byte == kLf || byte == kCr || byte == ' ';
       byte = Peek(file)) {
    Consume(file);
  }
}

// The status is shared with reading, so an untaken read error also silences output.
void ByteTextIo::WriteText(std::string_view text) {
  if (io_status_ != 0)
    return;
  int code = output_.Write(reinterpret_cast<const unsigned char*>(text.data()), text.size());
  if (code != 0)
    io_status_ = static_cast<std::uint16_t>(code);
}

void ByteTextIo::EndOutputLine() {
  WriteText("\r\n");
}

}  // namespace reference
