#include "coverchk/coverchk.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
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
  // With `places`, Here() tells the line and the column, and Start() where
  // each integer began: the scans count the LFs they pass, which the check
  // itself never needs.
  TextModeFile(platform::Files& files, bool places) : Files(files), Finds(places) {
    if (places)
      Places.Count();
  }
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
  // The line of the next byte, from 1, when places are kept.
  std::uint64_t Line() { return Here().line; }
  // The place of the next byte; its line and column when places are kept.
  platform::Place Here() { return Places.At(Buffer.data(), Position); }
  // Where the last integer read, or tried, began: after the blanks.
  const platform::Place& Start() const { return NumberStart; }
  // The bytes from the next one on that are buffered, a few more than a
  // finding shows, so that a cut shows.
  std::string_view Ahead() const {
    return {reinterpret_cast<const char*>(Buffer.data()) + Position,
            std::min(Size - Position, platform::kShownBytes + 1)};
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
  platform::PlaceCounter Places;
  const bool Finds;
  platform::Place NumberStart;
  // On a cache line: a read into a buffer that starts elsewhere copies
  // measurably slower.
  alignas(64) std::array<unsigned char, platform::kReadBufferSize> Buffer;
};

bool TextModeFile::Fill() {
  if (Position < Size)
    return true;
  if (Ended)
    return false;
  Places.Leave(Buffer.data(), Size);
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
    const unsigned char* stop = Places.Skip<Set>(Buffer.data(), from, end);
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
  if (Finds)
    NumberStart = Here();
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

namespace {

InputFault ReadTable(platform::Files& files, TaskTable& table, bool places) {
  using Kind = InputFault::Kind;
  TextModeFile in(files, places);
  InputFault fault;
  if (!in.Open(kInputFileName)) {
    fault.Cause = Kind::kCantOpen;
    return fault;
  }
  auto no_number = [&](int index) {
    fault.Cause = Kind::kNoNumber;
    fault.Index = index;
    fault.Line = in.Line();
    fault.Found = in.Next();
    fault.At = in.Here();
    fault.Bytes = std::string(in.Ahead());
    return fault;
  };
  if (!in.ReadInteger(table.C)) {
    return no_number(0);
  }
  const std::uint64_t c_line = in.Line();
  const platform::Place c_start = in.Start();
  if (!in.ReadInteger(table.R)) {
    return no_number(1);
  }
  // The old program wrote past its tables for such counts.
  if (table.C > MAX_C) {
    fault.Cause = Kind::kTooLarge;
    fault.Line = c_line;
    fault.At = c_start;
    return fault;
  }
  if (table.R > MAX_R) {
    fault.Cause = Kind::kTooLarge;
    fault.Index = 1;
    fault.Line = in.Line();
    fault.At = in.Start();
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

// What a bad "lazy.in" holds at its fault, in the words of the task.
void DescribeInputFault(const InputFault& fault, const TaskTable& table,
                        platform::Finding& finding) {
  using Kind = InputFault::Kind;
  finding.file = kInputFileName;
  finding.placed = fault.Cause != Kind::kCantOpen;
  finding.place = fault.At;
  const std::string what = fault.Index == 0   ? "C, the number of courses,"
                           : fault.Index == 1 ? "R, the number of requirements,"
                                              : "";
  switch (fault.Cause) {
    case Kind::kNone:
      break;
    case Kind::kCantOpen:
      finding.cause = "cannot be opened";
      break;
    case Kind::kNoNumber: {
      finding.expected = "an integer";
      finding.found = fault.Bytes.empty() ? "the end of the file" : platform::Quoted(fault.Bytes);
      if (!what.empty()) {
        finding.cause = what + " is not there";
        break;
      }
      const int value = fault.Index - 2;
      const std::string row = std::to_string(value / table.R + 1);
      const std::string column = std::to_string(value % table.R + 1);
      finding.cause = "row " + row + ", column " + column + " of the table (course " + row +
                      ", requirement " + column + ") is not there";
      break;
    }
    case Kind::kTooLarge:
      finding.cause = what + " reads as " + std::to_string(fault.Index == 0 ? table.C : table.R) +
                      ", more than " + std::to_string(fault.Index == 0 ? MAX_C : MAX_R);
      break;
  }
}

// The bytes at the next byte of `file`, where a number should begin.
void NoIntegerAt(TextModeFile& file, std::string cause, platform::Finding& finding) {
  finding.file = kAnswerFileName;
  finding.placed = true;
  finding.place = file.Here();
  finding.expected = "an integer";
  const std::string_view ahead = file.Ahead();
  finding.found = ahead.empty() ? "the end of the file" : platform::Quoted(ahead);
  finding.cause = std::move(cause);
  finding.team = "an integer was expected";
}

// The first courses, up to ten, whose row meets requirement j+1.
std::string CoursesMeeting(const TaskTable& table, std::int16_t j) {
  constexpr int kShownCourses = 10;
  std::string courses;
  int shown = 0;
  for (std::int16_t i = 0; i < table.C && shown < kShownCourses; ++i) {
    if (table.M[i][j] == 1) {
      courses += (shown++ == 0 ? "" : ", ") + std::to_string(i + 1);
    }
  }
  return shown == 0 ? "no course of the table meets it" : "courses meeting it: " + courses;
}

int Check(platform::Files& files, platform::Output& output, platform::Finding* finding) {
  const InputFault fault = ReadTable(files, Table, finding != nullptr);
  if (fault.Cause != InputFault::Kind::kNone && finding != nullptr)
    DescribeInputFault(fault, Table, *finding);
  switch (fault.Cause) {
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

  TextModeFile out(files, finding != nullptr);
  if (!out.Open(kAnswerFileName)) {
    if (finding != nullptr) {
      finding->file = kAnswerFileName;
      finding->cause = "cannot be opened";
    }
    return Verdict(output, kCantOpenOutput, kAnswerUnreadable);
  }
  std::int16_t N = 0;
  if (!out.ReadInteger(N)) {
    if (finding != nullptr)
      NoIntegerAt(out, "N, the number of courses named, is not there", *finding);
    return Verdict(output, kIntegerExpected, kNotAccepted);
  }
  const platform::Place n_start = out.Start();
  auto at_number = [&](const platform::Place& place, std::string cause, std::string team) {
    finding->file = kAnswerFileName;
    finding->placed = true;
    finding->place = place;
    finding->cause = std::move(cause);
    finding->team = std::move(team);
  };
  if (N > C) {
    if (finding != nullptr)
      at_number(n_start,
                "N, the number of courses named, reads as " + std::to_string(N) +
                    ", more than the " + std::to_string(C) + " courses of the task (N > C)",
                "more courses named than the task has");
    return Verdict(output, kTooManyCourses, kNotAccepted);
  }
  for (std::int16_t i = 0; i < N; ++i) {
    std::int16_t cNum = 0;
    if (!out.ReadInteger(cNum)) {
      if (finding != nullptr)
        NoIntegerAt(out,
                    "course number " + std::to_string(i + 1) + " of the " + std::to_string(N) +
                        " named is not there",
                    *finding);
      return Verdict(output, kIntegerExpected, kNotAccepted);
    }
    if (cNum < 1 || cNum > C) {
      if (finding != nullptr)
        at_number(out.Start(),
                  "course number " + std::to_string(i + 1) + " of the " + std::to_string(N) +
                      " named (number " + std::to_string(i + 2) + " of the file) reads as " +
                      std::to_string(cNum) + ", outside 1.." + std::to_string(C),
                  "a course number that is not one of the task's courses");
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
      if (finding != nullptr)
        at_number(n_start,
                  "requirement " + std::to_string(j + 1) + " of " + std::to_string(R) +
                      " is met by none of the " + std::to_string(N) + " courses named; " +
                      CoursesMeeting(Table, j),
                  "the courses named leave a requirement unmet");
      return Verdict(output, kRequirementMissed, kNotAccepted);
    }
  }
  return Verdict(output, kCorrectMessage, kAccepted);
}

}  // namespace

InputFault ReadTaskTable(platform::Files& files, TaskTable& table, bool count_lines) {
  return ReadTable(files, table, count_lines);
}

int RunCoverCheck(platform::Files& files, platform::Output& output) {
  return Check(files, output, nullptr);
}

int RunCoverCheck(platform::Files& files, platform::Output& output, platform::Finding* finding) {
  return Check(files, output, finding);
}

}  // namespace coverchk
