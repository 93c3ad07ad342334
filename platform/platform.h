#pragma once

#include "platform/files.h"
#include "platform/heap.h"
#include "platform/output.h"

namespace platform {

// What a checker needs of the machine it runs on. The programs pass the
// real services; tests and fuzzers pass in-memory ones.
struct Platform {
  Files& files;
  Output& output;
  Heap& heap;
};

}  // namespace platform
