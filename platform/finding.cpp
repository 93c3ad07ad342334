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
// No byte at all: every LF counts.
using NoByte = Except<AnyByte, AnyByte>;

}  // namespace

void PlaceCounter::CountTo(const unsigned char* bytes, std::size_t position) {
  if (position <= counted_)
    return;
  const unsigned char* from = bytes + counted_;
  const unsigned char* to = bytes + position;
  const std::size_t lfs = CountUnguarded<Lf, NoByte>(from, to, 0);
  if (lfs > 0) {
    lfs_ += lfs;
    // Where LFs are, the last is seldom far from the end.
    const unsigned char* last = to - 1;
    while (*last != kLf)
      --last;
    line_start_ = before_ + static_cast<std::uint64_t>(last + 1 - bytes);
  }
  counted_ = position;
}

void Locate(Files& files, std::string_view name, Place& place) {
  Files::Handle handle = 0;
  if (files.Open(name, handle) != 0)
    return;
  std::vector<unsigned char> buffer(kReadBufferSize);
  PlaceCounter counter;
  counter.Count();
  std::uint64_t left = place.offset;
  std::size_t got = 0;
  // The offset may be the end of the file: the place after its last byte.
  while (files.Read(handle, buffer.data(), buffer.size(), got) == 0 && (got > 0 || left == 0)) {
    if (got >= left) {
      const Place found = counter.At(buffer.data(), static_cast<std::size_t>(left));
      place.line = found.line;
      place.column = found.column;
      break;
    }
    counter.Leave(buffer.data(), got);
    left -= got;
  }
  // A failed close changes no place.
  files.Close(handle);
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
