/*
 * Turns raw bytes into printable text, and does the part of PlaceCounter's work that spans many
 * bytes. CountMany counts the LFs of a stretch and passes them to AddLfs, which moves the line
 * start. Leave then carries the totals over to the next buffer.
 */
#include "platform/finding.h"

#include <algorithm>

#include "platform/byte_scan.h"
#include "platform/text_bytes.h"

namespace platform {

std::string Shown(std::string_view bytes, std::size_t limit) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string text;
  for (std::size_t i = 0; i < bytes.size() && i < limit; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte == kCr) {
      text += "\\r";
    } else if (byte == kLf) {
      text += "\\n";
    } else if (byte >= 0x20 && byte < 0x7f) {
      text += static_cast<char>(byte);
    } else {
      text += "\\x";
      text += kHex[byte >> 4];
      text += kHex[byte & 15];
    }
  }
  if (bytes.size() > limit)
    text += "...";
  return text;
}

std::string Quoted(std::string_view bytes, std::size_t limit) {
  // Cut before Shown sees it, so that Shown adds no dots inside the quotes: abcdef with limit 3
  // gives "abc"...
  std::string text = "\"" + Shown(bytes.substr(0, std::min(bytes.size(), limit))) + "\"";
  if (bytes.size() > limit)
    text += "...";
  return text;
}

namespace {

using Lf = OneByte<kLf>;

}  // namespace

void PlaceCounter::CountMany(const unsigned char* bytes, std::size_t position) {
  const std::size_t lfs = CountBytesOf<Lf>(bytes + counted_, bytes + position);
  if (lfs > 0)
    AddLfs(bytes, counted_, position, lfs);
  counted_ = position;
}

// Needs `lfs` above 0: without an LF, LastByteOf gives the end, and the line would start past
// `stop`. With before_ 100 and the last LF at index 7, line_start_ becomes 108.
void PlaceCounter::AddLfs(const unsigned char* bytes, std::size_t from, std::size_t stop,
                          std::size_t lfs) {
  lfs_ += lfs;
  // Where LFs are, the last is seldom far from the end.
  line_start_ =
      before_ + static_cast<std::uint64_t>(LastByteOf<Lf>(bytes + from, bytes + stop) + 1 - bytes);
}

void PlaceCounter::Leave(const unsigned char* bytes, std::size_t size) {
  if (counts_)
    CountTo(bytes, size);
  // Only after the count, which still needs the old before_.
  before_ += size;
  counted_ = 0;
}

}  // namespace platform
