#pragma once

// The Kattis protocol: its three feedback files, named once for the rules
// and the tests.

#include "judgeadapt/protocol.h"

namespace judgeadapt {

inline constexpr const char* kKattisMessageFile = "judgemessage.txt";
inline constexpr const char* kKattisErrorFile = "judgeerror.txt";
inline constexpr const char* kKattisTeamFile = "teammessage.txt";

// Kattis, DOMjudge and the ICPC problem package format.
extern const ProtocolRules kKattisProtocol;

}  // namespace judgeadapt
