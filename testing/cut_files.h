#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace reference {

// Hands every read on to other Files, but never across the next of `cuts`
// (byte positions in the file): a boundary of the reader's buffer falls at
// each of them.
class CutFiles final : public platform::Files {
 public:
  CutFiles(platform::Files& inner, std::vector<std::size_t> cuts)
      : inner_(inner), cuts_(std::move(cuts)) {
    std::sort(cuts_.begin(), cuts_.end());
  }

  int Open(std::string_view name, Handle& handle) override {
    int code = inner_.Open(name, handle);
    if (code == 0)
      positions_[handle] = 0;
    return code;
  }
  int Read(Handle handle, unsigned char* buffer, std::size_t capacity, std::size_t& got) override {
    std::size_t& position = positions_[handle];
    auto cut = std::upper_bound(cuts_.begin(), cuts_.end(), position);
    if (cut != cuts_.end())
      capacity = std::min(capacity, *cut - position);
    int code = inner_.Read(handle, buffer, capacity, got);
    if (code == 0)
      position += got;
    return code;
  }
  int Close(Handle handle) override { return inner_.Close(handle); }

 private:
  platform::Files& inner_;
  std::vector<std::size_t> cuts_;
  std::map<Handle, std::size_t> positions_;
};

}  // namespace reference
