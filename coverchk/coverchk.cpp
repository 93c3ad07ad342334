#include "coverchk/coverchk.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "coverchk/byte_sets.h"
#include "platform/byte_scan.h"
#include "platform/text_bytes.h"

namespace coverchk {
namespace {

// The task's tables, fixed in size: C, R and M as read from "lazy.in";
// ok[j] becomes 1 once a named course satisfies requirement j+1. A run
// reads no entry it has not written itself.
TaskTable Table;
std::array<std::int16_t, MAX_R> ok;

// Each verdict line with the CR LF that the old text-mode console added.
constexpr std::string_view kCantOpenInput = "Cant open input file!\r\n";
constexpr std::string_view kIncorrectInput = "Incorrect input file!\r\n";
constexpr std::string_view kCantOpenOutput = "Cant open output file!\r\n";
constexpr std::string_view kIntegerExpected = "Integer number expected!\r\n";
constexpr std::string_view kTooManyCourses = "Incorrect solution (N > C)\r\n";
constexpr std::string_view kBadCourseNumber = "Incorrect course number!\r\n";
constexpr std::string_view kRequirementMissed = "Requirement not fullfilled!\r\n";
constexpr std::string_view kCorrectMessage = "Correct!\r\n";

constexpr std::uint64_t kMagnitudeLimit = 4294967295;

constexpr int kEnd = -1;

bool IsDigit(int byte) {
  return byte >= '0' && byte <= '9';
}

// A file read in text mode, as the old runtime did it: CR bytes vanish and
// a Ctrl-Z ends the file. The bytes pass through one fixed buffer, so a
// file of any size takes the same memory.
class TextModeFile {
 public:
  // With `counts_lines`, Line() tells the line; that costs a count over
  // every byte read, which the check itself never needs.
  TextModeFile(platform::Files& files, bool counts_lines)
      : Files(files), CountsLines(counts_lines) {}
  ~TextModeFile() { Close(); }
  TextModeFile(const TextModeFile&) = delete;
  TextModeFile& operator=(const TextModeFile&) = delete;

  bool Open(std::string_view name) {
    IsOpen = Files.Open(name, Handle) == 0;
    return IsOpen;
  }

  void Close() {
    if (IsOpen) {
      // A failed close changes no verdict.
      Files.Close(Handle);
      IsOpen = false;
    }
  }

  // Reads the next integer into `value`; false when there is none.
  bool ReadInteger(std::int16_t& value);

  // The next byte of the file without the CRs, a Ctrl-Z too, or kEnd.
  int Next();
  // The line of the next byte, from 1, when lines are counted.
  std::uint64_t Line() const {
    return LfsBefore +
           static_cast<std::uint64_t>(std::count(Buffer.data(), Buffer.data() + Position, '\n')) +
           1;
  }

 private:
  // True when a byte of the file is buffered, reading more when none is.
  bool Fill();
  // The next byte of the text, not consumed, or kEnd.
  int Peek();
  // Consumes the byte that Peek has just shown.
  void Skip() { ++Position; }
  // Moves past the bytes of the file that belong to `Set`.
  template <typename Set>
  void SkipBytes();
  // Moves past the bytes of the text that belong to `Set`, and the CRs
  // among them, which are not in the text.
  template <typename Set>
  void SkipText() {
    SkipBytes<platform::AnyOf<Set, CarriageReturn>>();
  }

  platform::Files& Files;
  platform::Files::Handle Handle = 0;
  bool IsOpen = false;
  bool Ended = false;
  std::size_t Position = 0;
  std::size_t Size = 0;
  const bool CountsLines;
  std::uint64_t LfsBefore = 0;  // in the buffers read before this one
  // On a cache line: a read into a buffer that starts elsewhere copies
  // measurably slower.
  alignas(64) std::array<unsigned char, platform::kReadBufferSize> Buffer;
};

bool TextModeFile::Fill() {
  if (Position < Size)
    return true;
  if (Ended)
    return false;
  if (CountsLines)
    LfsBefore += static_cast<std::uint64_t>(std::count(Buffer.data(), Buffer.data() + Size, '\n'));
  Position = 0;
  Size = 0;
  // A read that fails is taken as the end of the file: the number being
  // read then simply is not there.
  if (Files.Read(Handle, Buffer.data(), Buffer.size(), Size) != 0 || Size == 0) {
    Size = 0;
    Ended = true;
  }
  return !Ended;
}

template <typename Set>
void TextModeFile::SkipBytes() {
  while (Fill()) {
    const unsigned char* from = Buffer.data() + Position;
    const unsigned char* end = Buffer.data() + Size;
    const unsigned char* stop = platform::SkipBytesOf<Set>(from, end);
    Position = static_cast<std::size_t>(stop - Buffer.data());
    if (stop != end)
      return;
  }
}

int TextModeFile::Next() {
  SkipBytes<CarriageReturn>();
  return Fill() ? Buffer[Position] : kEnd;
}

int TextModeFile::Peek() {
  // A Ctrl-Z stays unread, so the text ends there for every later look.
  const int byte = Next();
  return byte == platform::kCtrlZ ? kEnd : byte;
}

bool TextModeFile::ReadInteger(std::int16_t& value) {
  SkipText<Blank>();
  int byte = Peek();
  bool negative = false;
  if (byte == '+' || byte == '-') {
    negative = byte == '-';
    Skip();
    byte = Peek();
  }
  if (!IsDigit(byte)) {
    return false;
  }
  // Leading zeros add nothing to the magnitude.
  SkipText<Zero>();
  byte = Peek();
  std::uint64_t magnitude = 0;
  while (IsDigit(byte)) {
    Skip();
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(byte - '0');
    if (magnitude > kMagnitudeLimit) {
      // The old runtime gave up at the digit that overflowed its 32-bit
      // accumulator; the digits after it start the next number.
      value = negative ? 0 : -1;
      return true;
    }
    byte = Peek();
  }
  auto low = static_cast<std::uint16_t>(magnitude);
  if (negative) {
    low = static_cast<std::uint16_t>(0u - low);
  }
  value = static_cast<std::int16_t>(low);
  return true;
}

int Verdict(platform::Output& output, std::string_view line, ExitCode exit_code) {
  // A failed write leaves nothing else to report on; the exit code stands.
  output.Write(reinterpret_cast<const unsigned char*>(line.data()), line.size());
  return exit_code;
}

}  // namespace

InputFault ReadTaskTable(platform::Files& files, TaskTable& table, bool count_lines) {
  using Kind = InputFault::Kind;
  TextModeFile in(files, count_lines);
  InputFault fault;
  if (!in.Open(kInputFileName)) {
    fault.Cause = Kind::kCantOpen;
    return fault;
  }
  auto no_number = [&](int index) {
    fault = {Kind::kNoNumber, index, in.Line(), in.Next()};
    return fault;
  };
  if (!in.ReadInteger(table.C)) {
    return no_number(0);
  }
  const std::uint64_t c_line = in.Line();
  if (!in.ReadInteger(table.R)) {
    return no_number(1);
  }
  // The old program wrote past its tables for such counts.
  if (table.C > MAX_C) {
    fault = {Kind::kTooLarge, 0, c_line};
    return fault;
  }
  if (table.R > MAX_R) {
    fault = {Kind::kTooLarge, 1, in.Line()};
    return fault;
  }
  for (std::int16_t i = 0; i < table.C; ++i) {
    for (std::int16_t j = 0; j < table.R; ++j) {
      if (!in.ReadInteger(table.M[i][j])) {
        return no_number(2 + i * table.R + j);
      }
    }
  }
  in.Close();
  return fault;
}

int RunCoverCheck(platform::Files& files, platform::Output& output) {
  switch (ReadTaskTable(files, Table).Cause) {
    case InputFault::Kind::kNone:
      break;
    case InputFault::Kind::kCantOpen:
      return Verdict(output, kCantOpenInput, kJudgeSideFault);
    case InputFault::Kind::kNoNumber:
    case InputFault::Kind::kTooLarge:
      return Verdict(output, kIncorrectInput, kJudgeSideFault);
  }
  const auto& [C, R, M] = Table;

  for (std::int16_t j = 0; j < R; ++j) {
    ok[j] = 0;
  }

  TextModeFile out(files, false);
  if (!out.Open(kAnswerFileName)) {
    return Verdict(output, kCantOpenOutput, kAnswerUnreadable);
  }
  std::int16_t N = 0;
  if (!out.ReadInteger(N)) {
    return Verdict(output, kIntegerExpected, kNotAccepted);
  }
  if (N > C) {
    return Verdict(output, kTooManyCourses, kNotAccepted);
  }
  for (std::int16_t i = 0; i < N; ++i) {
    std::int16_t cNum = 0;
    if (!out.ReadInteger(cNum)) {
      return Verdict(output, kIntegerExpected, kNotAccepted);
    }
    if (cNum < 1 || cNum > C) {
      return Verdict(output, kBadCourseNumber, kNotAccepted);
    }
    for (std::int16_t j = 0; j < R; ++j) {
      if (M[cNum - 1][j] == 1) {
        ok[j] = 1;
      }
    }
  }
  out.Close();

  for (std::int16_t j = 0; j < R; ++j) {
    if (ok[j] == 0) {
      return Verdict(output, kRequirementMissed, kNotAccepted);
    }
  }
  return Verdict(output, kCorrectMessage, kAccepted);
}

}  // namespace coverchk
