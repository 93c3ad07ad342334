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
  std::string text = "\"" + Shown(bytes.substr(0, std::min(bytes.size(), limit))) + "\"";
  if (bytes.size() > limit)
    text += "...";
  return text;
}

namespace {

using Lf = OneByte<kLf>;

}  // namespace

void PlaceCounter::CountTo(const unsigned char* bytes, std::size_t position) {
  if (position <= counted_)
    return;
  const unsigned char* from = bytes + counted_;
  const unsigned char* to = bytes + position;
  const std::size_t lfs = CountBytesOf<Lf>(from, to);
  if (lfs > 0) {
    lfs_ += lfs;
    line_start_ = before_ + static_cast<std::uint64_t>(LastByteOf<Lf>(from, to) + 1 - bytes);
  }
  counted_ = position;
}

void PlaceCounter::Passed(const unsigned char* bytes, std::size_t from, std::size_t stop,
                          std::size_t lfs) {
  // Bytes already counted are not counted twice.
  if (counted_ > from) {
    CountTo(bytes, stop);
    return;
  }
  // Those taken one at a time since the last count.
  CountTo(bytes, from);
  if (lfs > 0) {
    lfs_ += lfs;
    line_start_ = before_ + static_cast<std::uint64_t>(LastByteOf<Lf>(bytes + from, bytes + stop) +
                                                       1 - bytes);
  }
  counted_ = stop;
}

void PlaceCounter::Leave(const unsigned char* bytes, std::size_t size) {
  if (counts_)
    CountTo(bytes, size);
  before_ += size;
  counted_ = 0;
}

Place PlaceCounter::At(const unsigned char* bytes, std::size_t position) {
  Place place;
  place.offset = before_ + position;
  if (counts_) {
    CountTo(bytes, position);
    place.line = lfs_ + 1;
    place.column = place.offset - line_start_ + 1;
  }
  return place;
}

}  // namespace platform
