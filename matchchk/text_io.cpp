#include "matchchk/text_io.h"

#include <optional>

namespace matchchk {
namespace {

constexpr std::size_t kMaxNameLength = 79;
constexpr std::size_t kMaxTokenLength = 32;

bool IsBlank(int byte) {
  return byte >= 0 && byte <= 32 && byte != kCtrlZ;
}

int HexDigit(unsigned char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  return -1;
}

// The integer text rule. On failure `stop` is the 0-based index of the byte
// at which the rule stopped, or the text's length when it ran out.
std::optional<std::int32_t> ApplyIntegerRule(std::string_view text, std::size_t& stop) {
  const std::size_t n = text.size();
  std::size_t i = 0;
  auto fail_at = [&stop](std::size_t position) {
    stop = position;
    return std::nullopt;
  };
  if (n == 0)
    return fail_at(0);
  bool negative = false;
  if (text[0] == '+' || text[0] == '-') {
    negative = text[0] == '-';
    if (++i == n)
      return fail_at(n);
  }
  if (text[i] == '$') {
    if (++i == n)
      return fail_at(n);
    std::uint32_t value = 0;
    for (; i < n; ++i) {
      int digit = HexDigit(static_cast<unsigned char>(text[i]));
      if (digit < 0 || (value & 0xF0000000u) != 0)
        return fail_at(i);
      value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    if (negative)
      value = 0u - value;
    return static_cast<std::int32_t>(value);
  }
  std::int64_t value = 0;
  for (; i < n; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < '0' || c > '9' || value >= 268435456)
      return fail_at(i);
    value = value * 10 + (c - '0');
  }
  if (negative)
    value = -value;
  if (value < INT32_MIN || value > INT32_MAX)
    return fail_at(n);
  return static_cast<std::int32_t>(value);
}

}  // namespace

IntegerText TextToInteger(std::string_view text) {
  std::size_t spaces = 0;
  while (spaces < text.size() && text[spaces] == ' ')
    ++spaces;
  std::size_t stop = 0;
  if (std::optional<std::int32_t> value = ApplyIntegerRule(text.substr(spaces), stop)) {
    return {*value, 0};
  }
  return {0, static_cast<std::uint16_t>(spaces + stop + 1)};
}

void TextIo::Fail(int code) {
  io_status_ = static_cast<std::uint16_t>(code);
}

bool TextIo::CanRead(TextReader& file) {
  if (io_status_ != 0)
    return false;
  if (!file.Open) {
    Fail(kNotOpenForReading);
    return false;
  }
  return true;
}

int TextIo::Peek(TextReader& file) {
  if (file.Position == file.Filled) {
    std::size_t got = 0;
    int code = files_.Read(file.Handle, file.Buffer, sizeof file.Buffer, got);
    if (code != 0) {
      Fail(code);
      return -1;
    }
    file.Position = 0;
    file.Filled = got;
    if (got == 0)
      return -1;
  }
  return file.Buffer[file.Position];
}

void TextIo::OpenForReading(TextReader& file, std::string_view name) {
  file.Name = std::string(name.substr(0, kMaxNameLength));
  if (file.Open)
    CloseFile(file);
  platform::Files::Handle handle = -1;
  int code = files_.Open(file.Name, handle);
  if (code != 0) {
    file.Open = false;
    Fail(code);
    return;
  }
  file.Open = true;
  file.Handle = handle;
  file.Position = file.Filled = 0;
}

void TextIo::CloseFile(TextReader& file) {
  if (!file.Open) {
    Fail(kNotOpen);
    return;
  }
  file.Open = false;
  if (int code = files_.Close(file.Handle); code != 0)
    Fail(code);
}

unsigned char TextIo::ReadChar(TextReader& file) {
  if (!CanRead(file))
    return kCtrlZ;
  int byte = Peek(file);
  if (byte < 0)
    return kCtrlZ;
  ++file.Position;
  return static_cast<unsigned char>(byte);
}

std::string TextIo::ReadString(TextReader& file, std::size_t max_count) {
  std::string result;
  if (!CanRead(file))
    return result;
  while (result.size() < max_count) {
    int byte = Peek(file);
    if (byte < 0 || byte == kCr || byte == kCtrlZ)
      break;
    result += static_cast<char>(byte);
    ++file.Position;
  }
  return result;
}

void TextIo::SkipLine(TextReader& file) {
  if (!CanRead(file))
    return;
  for (;;) {
    int byte = Peek(file);
    if (byte < 0 || byte == kCtrlZ)
      return;
    ++file.Position;
    if (byte == kCr)
      break;
  }
  if (Peek(file) == kLf)
    ++file.Position;
}

std::int32_t TextIo::ReadInteger(TextReader& file) {
  if (!CanRead(file))
    return 0;
  int byte = Peek(file);
  while (IsBlank(byte)) {
    ++file.Position;
    byte = Peek(file);
  }
  std::string token;
  while (token.size() < kMaxTokenLength && byte >= 33) {
    token += static_cast<char>(byte);
    ++file.Position;
    byte = token.size() < kMaxTokenLength ? Peek(file) : -1;
  }
  if (token.empty())
    return 0;
  std::size_t stop = 0;
  if (std::optional<std::int32_t> value = ApplyIntegerRule(token, stop))
    return *value;
  // A read that failed under the token has stored its own code, which stays.
  if (io_status_ == 0)
    Fail(kInvalidNumber);
  return 0;
}

bool TextIo::AtLineEnd(TextReader& file) {
  if (!CanRead(file))
    return true;
  int byte = Peek(file);
  return byte < 0 || byte == kCr || byte == kCtrlZ;
}

bool TextIo::AtFileEnd(TextReader& file) {
  if (!CanRead(file))
    return true;
  int byte = Peek(file);
  return byte < 0 || byte == kCtrlZ;
}

std::uint16_t TextIo::TakeIoStatus() {
  std::uint16_t code = io_status_;
  io_status_ = 0;
  return code;
}

void TextIo::WriteText(std::string_view text) {
  if (io_status_ != 0)
    return;
  int code = output_.Write(reinterpret_cast<const unsigned char*>(text.data()), text.size());
  if (code != 0)
    Fail(code);
}

void TextIo::WriteInteger(std::int32_t value) {
  WriteText(std::to_string(value));
}

void TextIo::EndOutputLine() {
  WriteText("\r\n");
}

void TextIo::WriteLine(std::string_view text) {
  WriteText(text);
  EndOutputLine();
}

}  // namespace matchchk
