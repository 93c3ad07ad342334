#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace fuzz {

// What a matchchk report tells, once it has been found to be a sequence of
// the checker's own lines, each ended by CR LF, in the driver's order, with
// a last line that fits the exit code.
struct MatchReport {
  bool input_read = false;               // "match.in" was accepted
  std::optional<std::int32_t> reported;  // the answer's length, once the file was accepted
  bool verified = false;                 // the representations passed the verifier
  std::optional<std::int32_t> tester;    // the solver's length
};

// Nothing when `text` is no such report for `exit_code`.
std::optional<MatchReport> ParseMatchReport(std::string_view text, int exit_code);

}  // namespace fuzz
