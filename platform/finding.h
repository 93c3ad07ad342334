#pragma once

// What a checker found where it decided against an answer or an input:
// the file, the place, the bytes there and the task's own reason. The
// checkers fill it only where they reject, from what they themselves read,
// so that a tool telling a jury why says what the checker saw.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace platform {

// A byte's place in a file as an editor shows it: a line ends at each LF.
struct Place {
  std::uint64_t line = 0;    // from 1; 0 while not known
  std::uint64_t column = 0;  // the byte's place on its line, from 1; 0 while not known
  std::uint64_t offset = 0;  // bytes before it in the file
};

struct Finding {
  // The checker's own name for the file at fault ("lazy.out"); empty when
  // the fault lies in no file, as a solver's.
  std::string_view file;
  bool placed = false;  // `place` is known
  Place place;
  std::string expected;  // in words, or bytes as Shown gives them
  std::string found;
  // The task's own reason, for the jury: it may quote the input.
  std::string cause;
  // The kind of fault in the team's own output, for the team; quotes
  // nothing. Empty when the fault is not the team's output's.
  std::string team;
  // A few lines that show the fault, for the jury: each at most
  // kContextWidth bytes.
  std::vector<std::string> context;

  // Nothing is recorded on the accepted path: no cause, no finding.
  bool Empty() const { return cause.empty(); }
};

inline constexpr std::size_t kContextWidth = 80;
// How many bytes Shown takes of a text before it cuts.
inline constexpr std::size_t kShownBytes = 30;

// `bytes` for a line of plain text: printable ASCII as it is, CR as \r, LF
// as \n, every other byte as \xNN; after `limit` bytes the rest is cut
// and "..." stands for it.
std::string Shown(std::string_view bytes, std::size_t limit = kShownBytes);
// Shown, in double quotes; the quotes end before a cut's "...".
std::string Quoted(std::string_view bytes, std::size_t limit = kShownBytes);

// Gives `place`, whose offset is known, its line and column by reading the
// file `name` of `files` again up to that offset; leaves them 0 when the
// file cannot be read again, as a pipe cannot. A checker calls it once it
// has rejected, so that only a rejection pays for a line.
void Locate(Files& files, std::string_view name, Place& place);

// The places of a file read buffer after buffer into one buffer. The byte
// offset is always known, at the cost of an addition per buffer; lines and
// columns only after Count(), which costs a count over every byte read.
class PlaceCounter {
 public:
  void Count() { counts_ = true; }
  bool Counts() const { return counts_; }
  // The `size` bytes at `bytes` are done with: the buffer is read again.
  void Leave(const unsigned char* bytes, std::size_t size);
  // The place of the byte at `position` of the buffer at `bytes`. Within
  // one buffer the positions asked for may only grow.
  Place At(const unsigned char* bytes, std::size_t position);

 private:
  void CountTo(const unsigned char* bytes, std::size_t position);

  bool counts_ = false;
  std::uint64_t before_ = 0;      // bytes in the buffers left
  std::uint64_t lfs_ = 0;         // LFs before counted_
  std::uint64_t line_start_ = 0;  // the offset after the last LF before counted_
  std::size_t counted_ = 0;       // of the present buffer
};

}  // namespace platform
