#pragma once

#include <cstddef>
#include <string_view>

#include "platform/files.h"
#include "platform/output.h"

namespace bench {

// For running the search in-process: it opens no file, and what it would
// report is dropped.
class NoFiles final : public platform::Files {
 public:
  int Open(std::string_view, Handle&) override { return 2; }
  int Read(Handle, unsigned char*, std::size_t, std::size_t& got) override {
    got = 0;
    return 0;
  }
  int Close(Handle) override { return 0; }
};

class NoOutput final : public platform::Output {
 public:
  int Write(const unsigned char*, std::size_t) override { return 0; }
};

}  // namespace bench
