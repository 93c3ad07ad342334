#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/finding.h"
#include "platform/line_ends.h"
#include "platform/output.h"
#include "platform/runtime_codes.h"

namespace matchchk {

// One text file being read. Reading goes through a fixed buffer, so a file
// of any size costs the same memory; only TextIo looks inside.
class TextReader {
 public:
  // The name as it was kept when the file was opened.
  const std::string& KeptName() const { return Name; }
  // The line of the next unread byte, from 1: a CR, alone or before an LF,
  // ends a line, as SkipLine takes it. For tools that tell where a fault
  // lies, and only after CountLines(): the count costs a pass over every
  // byte read, and the checker's own report never names a line.
  void CountLines() { CountsLines = true; }
  std::uint64_t Line() const;
  // Here() gives the line and the column too: the scans count the LFs
  // they pass.
  void KeepPlaces() { Places.Count(); }
  // The place of the next unread byte in the file as it is, for a
  // finding: its offset, and after KeepPlaces() its line and column.
  platform::Place Here() { return Places.At(Buffer, Position); }
  // The buffered bytes from the next unread one on, as they are, a few more
  // than a finding shows.
  std::string_view Ahead() const {
    const std::size_t rest = Position < Filled ? Filled - Position : 0;
    return {reinterpret_cast<const char*>(Buffer) + Position,
            rest < platform::kShownBytes + 1 ? rest : platform::kShownBytes + 1};
  }

 private:
  friend class TextIo;

  // Under the CR LF rule, whether the byte at Position is an LF that reads
  // as CR LF and whose CR has not been read yet.
  bool AtAddedCr() const;
  // The byte before the one at `at` in the file as it is.
  unsigned char ByteBefore(std::size_t at) const {
    return at > 0 ? Buffer[at - 1] : LastOfLastBuffer;
  }

  std::string Name;
  bool Open = false;
  platform::Files::Handle Handle = -1;
  // Every LF that follows no CR reads as CR LF: the rule's CR is read at
  // the LF's Position, with AddedCrRead set once it has been.
  bool AddsCrs = false;
  bool AddedCrRead = false;
  std::size_t Position = 0;  // of the next unread byte within Buffer
  std::size_t Filled = 0;
  unsigned char LastOfLastBuffer = 0;
  bool CountsLines = false;
  std::uint64_t CrsBefore = 0;  // in the buffers read before this one, the rule's too
  platform::PlaceCounter Places;
  // On a cache line: a read into a buffer that starts elsewhere copies
  // measurably slower.
  alignas(64) unsigned char Buffer[platform::kReadBufferSize];
};

struct IntegerText {
  std::int32_t Value;
  std::uint16_t ErrorPosition;  // 1-based; 0 = success
};

// The text operations through which the checker reads its files and writes
// its report. One pending code, IoStatus, serves all files and the report:
// while it is not 0 every read, test and write does nothing and gives its
// empty result, until TakeIoStatus collects it.
//
// Runs of bytes are passed a buffer at a time, with the outcome of reading
// them one by one: a read that fails stores its code and ends the run there
// as the physical end would, and nothing is read past a limit once it is
// reached.
class TextIo {
 public:
  // The most bytes of one token that ReadInteger collects.
  static constexpr std::size_t kMaxTokenLength = 32;
  // The most that ReadString takes at once.
  static constexpr std::size_t kMaxStringCount = 255;

  // Under LineEnds::kDos every file opened reads as if each LF that follows
  // no CR were CR LF. The rule is applied here, as the bytes are read, since
  // only the reader knows where a CR can change anything and so where an LF
  // must be looked for.
  TextIo(platform::Files& files, platform::Output& output,
         platform::LineEnds line_ends = platform::LineEnds::kKeep)
      : FileSystem(files), Report(output), AddsCrs(line_ends == platform::LineEnds::kDos) {}

  // Opens `name`, cut to the length the old runtime kept, for reading into
  // `file`, closing it first if it is open; a failure is pending as the
  // open's own code.
  void OpenForReading(TextReader& file, std::string_view name);
  // Closes `file`; kNotOpen is pending when it was not open.
  // Note: the open and the close run even while a code is pending, and may
  // replace it.
  void CloseFile(TextReader& file);
  // The next byte, a CR of the line-end rule included.
  // Note: at the end of the file, and whatever fails, it gives Ctrl-Z (26).
  unsigned char ReadChar(TextReader& file);
  // The bytes up to the line's end (CR or Ctrl-Z), at most `max_count` and
  // kMaxStringCount; the end itself is left unread.
  std::string ReadString(TextReader& file, std::size_t max_count);
  // Moves past the rest of the line and its end: a CR, with the LF after it.
  // Note: only a CR ends a line, an LF one only where the line-end rule puts
  // a CR before it; a Ctrl-Z is not passed.
  void SkipLine(TextReader& file);
  // Skips blanks, then reads one token of up to kMaxTokenLength bytes as an
  // integer; `token`, when given, receives the bytes taken as the number.
  // Note: a token that is no integer gives 0 with kInvalidNumber pending;
  // no token at all gives 0 with nothing pending.
  std::int32_t ReadInteger(TextReader& file, std::string* token = nullptr);
  // Whether the next byte ends a line: a CR or Ctrl-Z, or the file's end.
  // Note: also true when nothing can be read, a code pending included.
  bool AtLineEnd(TextReader& file);
  // Whether the next byte is a Ctrl-Z or there is none.
  // Note: also true when nothing can be read, a code pending included.
  bool AtFileEnd(TextReader& file);
  // The pending code, 0 when there is none; none is pending after.
  std::uint16_t TakeIoStatus();

  // Up to `max_count` capital letters 'A' to 'Z' into `letters`; gives how
  // many. What ReadChar would give one by one while they last.
  std::size_t ReadLetters(TextReader& file, unsigned char* letters, std::size_t max_count);
  // Moves past TAB, LF, CR and space, the bytes that may end an answer.
  void SkipWhiteSpace(TextReader& file);

  // The bytes of `text` to the report; a failed write is pending as its code.
  void WriteText(std::string_view text);
  // `value` in decimal, as WriteText.
  void WriteInteger(std::int32_t value);
  // CR LF, the report's line end on every system.
  void EndOutputLine();
  // WriteText then EndOutputLine: one line of the report.
  void WriteLine(std::string_view text);

 private:
  bool CanRead(TextReader& file);
  // True when a byte is buffered, reading more when none is; false at the
  // physical end and once a code is pending (a failed read stores its own).
  bool Fill(TextReader& file);
  // The next byte without consuming it, or -1 where Fill gives false.
  int Peek(TextReader& file);
  // Consumes the byte that Peek has just shown.
  void Consume(TextReader& file);
  // Moves past the bytes of `Set` that follow, at most `max_count`, copying
  // them to `into` unless it is null; gives how many. `Set` holds no CR.
  template <typename Set>
  std::size_t Pass(TextReader& file, std::size_t max_count, unsigned char* into);
  // Moves past all the bytes of `Set` that follow.
  template <typename Set>
  void Skip(TextReader& file);
  // Where the run of bytes of `Set` from Position on ends, at `limit` at the
  // latest.
  template <typename Set>
  const unsigned char* RunEnd(TextReader& file, const unsigned char* limit) const;
  void Fail(int code);

  platform::Files& FileSystem;
  platform::Output& Report;
  const bool AddsCrs;  // to every file it opens
  std::uint16_t IoStatus = 0;
};

// Converts a whole text: leading spaces are skipped, then the integer text
// rule must use up the rest.
IntegerText TextToInteger(std::string_view text);

}  // namespace matchchk
