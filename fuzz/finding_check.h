#pragma once

#include <string_view>

#include "platform/finding.h"

namespace fuzz {

// One of a checker's files as it read them: its name and bytes.
struct ReadFile {
  std::string_view name;
  std::string_view bytes;
};

// What a run that recorded `finding` must hold: a finding exactly when the
// answer is not accepted; a jury line of at most 200 bytes of printable
// ASCII even for a long path, and context lines of at most 80; a place
// inside the file it names, its line and column those of its offset.
void RequireFinding(const platform::Finding& finding, bool accepted, ReadFile input,
                    ReadFile output);

}  // namespace fuzz
