#include "matchchk/text_io.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

#include "matchchk/byte_sets.h"
#include "platform/byte_scan.h"
#include "platform/text_bytes.h"

namespace matchchk {
namespace {

constexpr std::size_t kMaxNameLength = 79;
// A decimal digit that meets a value this large would push it past 32 bits.
constexpr std::int64_t kDecimalOverflowFrom = 268435456;
constexpr std::uint32_t kHexTopDigit = 0xF0000000u;

using platform::kCr;
using platform::kCtrlZ;
using platform::kLf;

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
      if (digit < 0 || (value & kHexTopDigit) != 0)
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
    if (c < '0' || c > '9' || value >= kDecimalOverflowFrom)
      return fail_at(i);
    value = value * 10 + (c - '0');
  }
  if (negative)
    value = -value;
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max())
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
  IoStatus = static_cast<std::uint16_t>(code);
}

namespace {

using Lf = platform::OneByte<kLf>;
using Cr = platform::OneByte<kCr>;

// The CRs among `count` bytes at `bytes`, and under the rule the LFs that
// follow none; `before` is the byte before them.
std::uint64_t CrsIn(const unsigned char* bytes, std::size_t count, bool adds_crs,
                    unsigned char before) {
  auto crs = static_cast<std::uint64_t>(std::count(bytes, bytes + count, kCr));
  if (adds_crs)
    crs += platform::CountUnguarded<Lf, Cr>(bytes, bytes + count, before);
  return crs;
}

}  // namespace

std::uint64_t TextReader::Line() const {
  return CrsBefore + CrsIn(Buffer, Position, AddsCrs, LastOfLastBuffer) + AddedCrRead + 1;
}

bool TextReader::AtAddedCr() const {
  return AddsCrs && !AddedCrRead && Buffer[Position] == kLf && ByteBefore(Position) != kCr;
}

bool TextIo::CanRead(TextReader& file) {
  if (IoStatus != 0)
    return false;
  if (!file.Open) {
    Fail(platform::kNotOpenForReading);
    return false;
  }
  return true;
}

bool TextIo::Fill(TextReader& file) {
  if (file.Position < file.Filled)
    return true;
  // A code pending within an operation comes from a read that failed under
  // it; like the physical end, it ends the operation there.
  if (IoStatus != 0)
    return false;
  // The buffer is done with before the read, so that a read that fails
  // leaves nothing of it to be counted again.
  if (file.CountsLines)
    file.CrsBefore += CrsIn(file.Buffer, file.Filled, file.AddsCrs, file.LastOfLastBuffer);
  file.Places.Leave(file.Buffer, file.Filled);
  if (file.Filled > 0)
    file.LastOfLastBuffer = file.Buffer[file.Filled - 1];
  file.Position = file.Filled = 0;
  std::size_t got = 0;
  if (int code = FileSystem.Read(file.Handle, file.Buffer, sizeof file.Buffer, got); code != 0) {
    Fail(code);
    return false;
  }
  file.Filled = got;
  return got != 0;
}

int TextIo::Peek(TextReader& file) {
  if (!Fill(file))
    return -1;
  return file.AtAddedCr() ? kCr : file.Buffer[file.Position];
}

void TextIo::Consume(TextReader& file) {
  if (file.AtAddedCr()) {
    file.AddedCrRead = true;
    return;
  }
  ++file.Position;
  file.AddedCrRead = false;
}

// Under the rule, a run of a set that holds LF but no CR ends at an LF, at
// the CR the rule puts before it: no LF inside the run follows a CR, since
// none is in it. Only an LF that opens the run may follow one, and is
// passed. The library's search finds the LF, faster than a scan for one
// more byte; the scan then stops at it at the latest, and has no LF to
// count. Runs of other sets end where they end without the rule.
template <typename Set>
const unsigned char* TextIo::RunEnd(TextReader& file, const unsigned char* limit) const {
  const unsigned char* from = file.Buffer + file.Position;
  if constexpr (Set::Has(kLf) && !Set::Has(kCr)) {
    if (file.AddsCrs) {
      const bool guarded = from != limit && *from == kLf &&
                           (file.AddedCrRead || file.ByteBefore(file.Position) == kCr);
      const unsigned char* after = from + guarded;
      const void* lf = std::memchr(after, kLf, static_cast<std::size_t>(limit - after));
      if (lf != nullptr)
        limit = static_cast<const unsigned char*>(lf);
      const unsigned char* stop = platform::SkipBytesOf<Set>(after, limit);
      if (file.Places.Counts())
        file.Places.Passed(file.Buffer, file.Position + guarded,
                           static_cast<std::size_t>(stop - file.Buffer), 0);
      return stop;
    }
  }
  return file.Places.Skip<Set>(file.Buffer, from, limit);
}

template <typename Set>
std::size_t TextIo::Pass(TextReader& file, std::size_t max_count, unsigned char* into) {
  static_assert(!Set::Has(kCr), "a count of the bytes passed would leave out the rule's CRs");
  std::size_t passed = 0;
  while (passed < max_count && Fill(file)) {
    const unsigned char* from = file.Buffer + file.Position;
    const unsigned char* limit = from + std::min(file.Filled - file.Position, max_count - passed);
    const unsigned char* stop = RunEnd<Set>(file, limit);
    const auto count = static_cast<std::size_t>(stop - from);
    if (into != nullptr)
      std::memcpy(into + passed, from, count);
    passed += count;
    file.Position += count;
    if (count > 0)
      file.AddedCrRead = false;
    if (stop != limit)
      break;
  }
  return passed;
}

// A set that holds both CR and LF passes an LF that reads as CR LF as it
// passes a CR LF: the rule changes nothing in its runs, which are not
// looked at for it.
template <typename Set>
void TextIo::Skip(TextReader& file) {
  static_assert(Set::Has(kLf) || !Set::Has(kCr), "a CR without the LF after it would be passed");
  while (Fill(file)) {
    const unsigned char* from = file.Buffer + file.Position;
    const unsigned char* end = file.Buffer + file.Filled;
    const unsigned char* stop = RunEnd<Set>(file, end);
    if (stop != from)
      file.AddedCrRead = false;
    file.Position = static_cast<std::size_t>(stop - file.Buffer);
    if (stop != end)
      return;
  }
}

void TextIo::OpenForReading(TextReader& file, std::string_view name) {
  file.Name = std::string(name.substr(0, kMaxNameLength));
  if (file.Open)
    CloseFile(file);
  platform::Files::Handle handle = -1;
  int code = FileSystem.Open(file.Name, handle);
  if (code != 0) {
    file.Open = false;
    Fail(code);
    return;
  }
  file.Open = true;
  file.Handle = handle;
  file.AddsCrs = AddsCrs;
  file.AddedCrRead = false;
  file.Position = file.Filled = 0;
  file.LastOfLastBuffer = 0;
  file.CrsBefore = 0;
  const bool keeps_places = file.Places.Counts();
  file.Places = {};
  if (keeps_places)
    file.Places.Count();
}

void TextIo::CloseFile(TextReader& file) {
  if (!file.Open) {
    Fail(platform::kNotOpen);
    return;
  }
  file.Open = false;
  if (int code = FileSystem.Close(file.Handle); code != 0)
    Fail(code);
}

unsigned char TextIo::ReadChar(TextReader& file) {
  if (!CanRead(file))
    return kCtrlZ;
  const int byte = Peek(file);
  if (byte < 0)
    return kCtrlZ;
  Consume(file);
  return static_cast<unsigned char>(byte);
}

std::string TextIo::ReadString(TextReader& file, std::size_t max_count) {
  if (!CanRead(file))
    return {};
  unsigned char bytes[kMaxStringCount];
  const std::size_t count = Pass<LineByte>(file, std::min(max_count, kMaxStringCount), bytes);
  return std::string(reinterpret_cast<const char*>(bytes), count);
}

void TextIo::SkipLine(TextReader& file) {
  if (!CanRead(file))
    return;
  Skip<LineByte>(file);
  if (Peek(file) != kCr)
    return;
  Consume(file);
  if (Peek(file) == kLf)
    Consume(file);
}

std::int32_t TextIo::ReadInteger(TextReader& file, std::string* token_text) {
  if (!CanRead(file))
    return 0;
  Skip<Blank>(file);
  unsigned char token[kMaxTokenLength];
  const std::size_t length = Pass<TokenByte>(file, kMaxTokenLength, token);
  if (token_text != nullptr)
    token_text->assign(reinterpret_cast<const char*>(token), length);
  if (length == 0)
    return 0;
  std::size_t stop = 0;
  if (std::optional<std::int32_t> value =
          ApplyIntegerRule({reinterpret_cast<const char*>(token), length}, stop)) {
    return *value;
  }
  // A read that failed under the token has stored its own code, which stays.
  if (IoStatus == 0)
    Fail(platform::kInvalidNumber);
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

std::size_t TextIo::ReadLetters(TextReader& file, unsigned char* letters, std::size_t max_count) {
  if (!CanRead(file))
    return 0;
  return Pass<CapitalLetter>(file, max_count, letters);
}

void TextIo::SkipWhiteSpace(TextReader& file) {
  if (CanRead(file))
    Skip<WhiteSpace>(file);
}

std::uint16_t TextIo::TakeIoStatus() {
  std::uint16_t code = IoStatus;
  IoStatus = 0;
  return code;
}

void TextIo::WriteText(std::string_view text) {
  if (IoStatus != 0)
    return;
  int code = Report.Write(reinterpret_cast<const unsigned char*>(text.data()), text.size());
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
