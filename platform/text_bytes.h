#pragma once

namespace platform {

// The bytes that the old runtime's text files give a meaning, one name
// each for both checkers.
inline constexpr unsigned char kTab = 9;
inline constexpr unsigned char kLf = 10;
inline constexpr unsigned char kCr = 13;
// Ctrl-Z: a file read as text ends in front of it.
inline constexpr unsigned char kCtrlZ = 26;
inline constexpr unsigned char kSpace = 32;

}  // namespace platform
