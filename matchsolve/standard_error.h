#pragma once

#include "platform/output.h"

namespace matchsolve {

// Standard error, unbuffered: the message channel, kept apart from the
// answer on standard output.
class StandardError final : public platform::Output {
 public:
  int Write(const unsigned char* bytes, std::size_t count) override;
};

}  // namespace matchsolve
