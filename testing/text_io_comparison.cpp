/*
 * Runs one script of text operations on two readers and reports where they first differ.
 * CompareTextIo builds a Side for each reader, with its own copy of the file and its own output,
 * so neither can disturb the other. Step turns an operation's result into a word, and the words
 * and the collected output are compared after every step. Both sides must take the script in the
 * same order, since an operation starts where the one before it left the file.
 */
#include "testing/text_io_comparison.h"

#include <algorithm>

#include "matchchk/text_io.h"
#include "matchchk/types.h"
#include "testing/byte_text_io.h"
#include "testing/cut_files.h"
#include "testing/line_ends.h"
#include "testing/memory_platform.h"

namespace reference {
namespace {

// The result of one operation, as a word.
template <typename Io, typename File>
std::string Step(Io& io, File& file, const TextIoOp& op) {
  switch (op.name) {
    case 'c':
      return std::to_string(io.ReadChar(file));
    case 's':
      return "'" + io.ReadString(file, op.count) + "'";
    case 'l':
      io.SkipLine(file);
      return "-";
    case 'i':
      return std::to_string(io.ReadInteger(file));
    case 'L':
      return io.AtLineEnd(file) ? "T" : "F";
    case 'F':
      return io.AtFileEnd(file) ? "T" : "F";
    case 't':
      return "t" + std::to_string(io.TakeIoStatus());
    case 'r': {
      unsigned char letters[matchchk::kMaxStringLength];
      std::size_t n = io.ReadLetters(file, letters, op.count);
      return "r'" + std::string(reinterpret_cast<const char*>(letters), n) + "'";
    }
    case 'W':
      io.SkipWhiteSpace(file);
      return "W";
    case 'w':
      // The empty word is enough here, as CompareTextIo compares the output texts themselves.
      io.WriteText("w");
      return "";
    case 'e':
      io.EndOutputLine();
      return "";
    case 'o':
      io.CloseFile(file);
      io.OpenForReading(file, "f");
      return "o";
  }
  return "?";
}

// The case as the reference reads it: under the rule, the bytes with the
// rule applied and the failing read where the byte it failed at went.
TextIoCase AsRead(const TextIoCase& c) {
  if (!c.dos)
    return c;
  TextIoCase read = c;
  read.bytes = DosByBytes(c.bytes);
  // The bytes before the failure are converted on their own and their length taken. A position
  // past the end keeps its distance: fail_at 12 for 10 bytes that convert to 8 becomes 8 + 2 = 10.
  if (c.fail_at)
    read.fail_at = DosByBytes(c.bytes.substr(0, std::min(*c.fail_at, c.bytes.size()))).size() +
                   (*c.fail_at > c.bytes.size() ? *c.fail_at - c.bytes.size() : 0);
  read.dos = false;
  return read;
}

// The checker's reader applies the case's rule itself; the byte reader is
// only ever given a case already read as the rule reads it (AsRead).
template <typename Io>
Io MakeIo(platform::Files& files, platform::Output& output, bool dos) {
  if constexpr (std::is_same_v<Io, matchchk::TextIo>)
    return Io(files, output, dos ? platform::LineEnds::kDos : platform::LineEnds::kKeep);
  else
    return Io(files, output);
}

template <typename Io, typename File>
struct Side {
  Side(const TextIoCase& c, bool cut)
      : output(c.output_fails_from),
        cut_files(memory, cut ? c.cuts : std::vector<std::size_t>{}),
        io(MakeIo<Io>(cut_files, output, c.dos)) {
    memory.Add("f", c.bytes, c.fail_at);
    io.OpenForReading(file, "f");
  }
  // The order matters: cut_files is built on memory, and io on cut_files and output, so each must
  // be declared before its user.
  MemoryFiles memory;
  MemoryOutput output;
  CutFiles cut_files;
  Io io;
  File file;
};

}  // namespace

std::optional<std::string> CompareTextIo(const TextIoCase& c) {
  // Only this side reads through the cuts; the reference is given none, so where a read ends must
  // not show in the result.
  Side<matchchk::TextIo, matchchk::TextReader> buffered(c, true);
  Side<ByteTextIo, ByteTextFile> bytes(AsRead(c), false);
  for (std::size_t k = 0; k < c.script.size(); ++k) {
    const std::string got = Step(buffered.io, buffered.file, c.script[k]);
    const std::string want = Step(bytes.io, bytes.file, c.script[k]);
    if (got != want || buffered.output.text() != bytes.output.text()) {
      return "step " + std::to_string(k) + " '" + c.script[k].name + "' " +
             std::to_string(c.script[k].count) + ": " + got + " against " + want;
    }
  }
  // Catches a status that the script left untaken.
  const std::uint16_t got = buffered.io.TakeIoStatus();
  const std::uint16_t want = bytes.io.TakeIoStatus();
  if (got != want)
    return "final code " + std::to_string(got) + " against " + std::to_string(want);
  return std::nullopt;
}

}  // namespace reference
