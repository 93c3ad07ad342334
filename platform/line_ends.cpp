#include "platform/line_ends.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace platform {

std::optional<LineEnds> LineEndsFromName(std::string_view name) {
  if (name == "dos")
    return LineEnds::kDos;
  if (name == "keep")
    return LineEnds::kKeep;
  return std::nullopt;
}

namespace {

constexpr std::uint64_t kEveryByte = 0x0101010101010101;
constexpr std::uint64_t kLowSeven = 0x7F7F7F7F7F7F7F7F;

// 0x80 in each byte of `word` that is 0, nothing elsewhere.
std::uint64_t ZeroBytes(std::uint64_t word) {
  return ~(((word & kLowSeven) + kLowSeven) | word | kLowSeven);
}

// How many LFs in `bytes` follow no CR; `after_cr` tells of the byte
// before them.
std::size_t CountBareLfs(const unsigned char* bytes, std::size_t count, bool after_cr) {
  std::size_t bare = 0;
  std::size_t i = 0;
  unsigned char before = after_cr ? '\r' : 0;
  // Eight bytes at a time: the word shifted by one byte holds, in each
  // byte, the byte before it, so both tests are on whole words.
  if constexpr (std::endian::native == std::endian::little) {
    for (; i + 8 <= count; i += 8) {
      std::uint64_t word;
      std::memcpy(&word, bytes + i, 8);
      const std::uint64_t previous = word << 8 | before;
      const std::uint64_t lfs = ZeroBytes(word ^ ('\n' * kEveryByte));
      const std::uint64_t after_crs = ZeroBytes(previous ^ ('\r' * kEveryByte));
      bare += static_cast<std::size_t>(std::popcount(lfs & ~after_crs));
      before = bytes[i + 7];
    }
  }
  for (; i < count; ++i) {
    bare += bytes[i] == '\n' && before != '\r';
    before = bytes[i];
  }
  return bare;
}

}  // namespace

std::size_t DosLineEnds::ConvertInPlace(unsigned char* bytes, std::size_t count) {
  if (count == 0)
    return 0;
  const bool after_cr_before = after_cr_;
  after_cr_ = bytes[count - 1] == '\r';
  const std::size_t bare = CountBareLfs(bytes, count, after_cr_before);
  // From the back, so that no byte is overwritten before it is read; once
  // every bare LF is passed, the bytes before stay where they are.
  std::size_t out = count + bare;
  for (std::size_t i = count; i-- > 0 && out > i + 1;) {
    const unsigned char c = bytes[i];
    bytes[--out] = c;
    const bool after_cr = i > 0 ? bytes[i - 1] == '\r' : after_cr_before;
    if (c == '\n' && !after_cr)
      bytes[--out] = '\r';
  }
  return count + bare;
}

void UnixLineEnds::Convert(std::string_view in, std::string& out) {
  for (char c : in) {
    if (pending_cr_) {
      pending_cr_ = false;
      if (c != '\n')
        out += '\r';
    }
    if (c == '\r')
      pending_cr_ = true;
    else
      out += c;
  }
}

void UnixLineEnds::Finish(std::string& out) {
  if (pending_cr_)
    out += '\r';
  pending_cr_ = false;
}

}  // namespace platform
