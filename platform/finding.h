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

#include "platform/byte_scan.h"
#include "platform/files.h"

namespace platform {

// A byte's place in a file as an editor shows it: a line ends at each LF.
struct Place {
  std::uint64_t line = 0;    // from 1; 0 while not known
  std::uint64_t column = 0;  // the byte's place on its line, from 1; 0 while not known
  std::uint64_t offset = 0;  // bytes before it in the file
};

// The place `bytes` further on (back, when negative) on the same line: no
// LF lies between the two.
inline Place Along(Place place, std::int64_t bytes) {
  place.offset += static_cast<std::uint64_t>(bytes);
  place.column += static_cast<std::uint64_t>(bytes);
  return place;
}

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

// The places of a file read buffer after buffer into one buffer. The byte
// offset is always known, at the cost of an addition per buffer; lines and
// columns only after Count(). Then the LFs are counted by the scans that
// pass the bytes anyway, in the same loop (Skip), and the few bytes that a
// reader takes one at a time when a scan, a place or the buffer's end
// comes after them: no byte is looked at twice.
class PlaceCounter {
 public:
  void Count() { counts_ = true; }
  bool Counts() const { return counts_; }
  // SkipBytesOf from `from` to `end` in the buffer at `bytes`, counting
  // the LFs it passes when places are counted.
  template <typename Set>
  const unsigned char* Skip(const unsigned char* bytes, const unsigned char* from,
                            const unsigned char* end) {
    if (!counts_)
      return SkipBytesOf<Set>(from, end);
    std::size_t lfs = 0;
    const unsigned char* stop = SkipCountingLfs<Set>(from, end, lfs);
    Passed(bytes, static_cast<std::size_t>(from - bytes), static_cast<std::size_t>(stop - bytes),
           lfs);
    return stop;
  }
  // A scan of the caller's own has passed the bytes from `from` to `stop`
  // of the buffer at `bytes`, `lfs` LFs among them.
  void Passed(const unsigned char* bytes, std::size_t from, std::size_t stop, std::size_t lfs) {
    // Bytes already counted are not counted twice.
    if (counted_ > from) {
      CountTo(bytes, stop);
      return;
    }
    // Those taken one at a time since the last count, as a number's digits.
    CountTo(bytes, from);
    if (lfs > 0)
      AddLfs(bytes, from, stop, lfs);
    counted_ = stop;
  }
  // The `size` bytes at `bytes` are done with: the buffer is read again.
  void Leave(const unsigned char* bytes, std::size_t size);
  // The place of the byte at `position` of the buffer at `bytes`. Within
  // one buffer the positions asked for may only grow.
  Place At(const unsigned char* bytes, std::size_t position) {
    Place place;
    place.offset = before_ + position;
    if (counts_) {
      CountTo(bytes, position);
      place.line = lfs_ + 1;
      place.column = place.offset - line_start_ + 1;
    }
    return place;
  }

 private:
  // Fewer bytes than this are counted one at a time, with no call.
  static constexpr std::size_t kFew = 32;

  void CountTo(const unsigned char* bytes, std::size_t position) {
    if (position <= counted_)
      return;
    if (position - counted_ >= kFew) {
      CountMany(bytes, position);
      return;
    }
    for (std::size_t at = counted_; at < position; ++at) {
      if (bytes[at] == '\n') {
        ++lfs_;
        line_start_ = before_ + at + 1;
      }
    }
    counted_ = position;
  }
  void CountMany(const unsigned char* bytes, std::size_t position);
  // `lfs` LFs lie between `from` and `stop`.
  void AddLfs(const unsigned char* bytes, std::size_t from, std::size_t stop, std::size_t lfs);

  bool counts_ = false;
  std::uint64_t before_ = 0;      // bytes in the buffers left
  std::uint64_t lfs_ = 0;         // LFs before counted_
  std::uint64_t line_start_ = 0;  // the offset after the last LF before counted_
  std::size_t counted_ = 0;       // of the present buffer
};

}  // namespace platform
