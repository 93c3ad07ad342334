#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// How the line ends of a file a judge gives reach the checker.
enum class LineEnds {
  kDos,   // every LF that does not follow a CR becomes CR LF
  kKeep,  // the bytes as they are
};

std::optional<LineEnds> LineEndsFromName(std::string_view name);

// LF to CR LF over a stream that arrives in pieces: a CR at the end of one
// piece still guards an LF at the start of the next.
class DosLineEnds {
 public:
  // Converts the `count` bytes at `bytes` where they are and gives the new
  // count, at most 2 × count. Note: the buffer must reach 2 × count bytes
  // past `bytes`. A piece with no bare LF, the common case, is only read.
  std::size_t ConvertInPlace(unsigned char* bytes, std::size_t count) {
    return ConvertInPlace(bytes, count, BareLfs(bytes, count));
  }
  // How many bytes the conversion of these would add: their bare LFs.
  std::size_t BareLfs(const unsigned char* bytes, std::size_t count) const;
  // The same with `bare`, what BareLfs gave for these bytes.
  std::size_t ConvertInPlace(unsigned char* bytes, std::size_t count, std::size_t bare);

 private:
  bool after_cr_ = false;
};

// CR LF to LF over a stream that arrives in pieces; every other byte, a lone
// CR included, is kept.
class UnixLineEnds {
 public:
  void Convert(std::string_view in, std::string& out);
  // Gives out a CR held back at the end of the last piece.
  void Finish(std::string& out);

 private:
  bool pending_cr_ = false;
};

}  // namespace platform
