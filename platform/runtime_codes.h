#pragma once

// The old runtime's I/O error codes. The checkers' reports and exit codes
// were made where that runtime gave these, so the stand-ins give them too.

#include <cstdint>

namespace platform {

inline constexpr std::uint16_t kShortWrite = 101;         // a disk that took fewer bytes than given
inline constexpr std::uint16_t kNotOpen = 103;            // a file used before it was opened
inline constexpr std::uint16_t kNotOpenForReading = 104;  // a read from a file not open for it
inline constexpr std::uint16_t kInvalidNumber = 106;      // a token that is no integer

}  // namespace platform
