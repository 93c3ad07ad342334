#pragma once

// What a jury reads first about a verdict, and what a team may read.

#include <cstddef>
#include <string>
#include <string_view>

#include "judgeadapt/verdict.h"
#include "platform/finding.h"

namespace judgeadapt {

// The jury line is one line of printable ASCII of at most this many bytes,
// which every judge's interface shows whole.
inline constexpr std::size_t kJuryLineLimit = 200;

// The jury's lines about a verdict that is no acceptance, each with its LF:
// "VERDICT: FILE, line L, column C (byte O): CAUSE" ("FILE, byte O" for a
// file whose lines were not counted, "VERDICT: CAUSE" for a fault in no
// file), then the finding's context lines. `file` names the finding's file
// as the judge named it.
// Without a finding the line gives the verdict's reason.
std::string JuryLines(const Verdict& verdict, const platform::Finding& finding,
                      std::string_view file);

// The line for the team, with its LF, or nothing when the finding is not
// about the team's output: the kind of fault and its place there, never a
// byte of any file.
std::string TeamLine(const platform::Finding& finding);

}  // namespace judgeadapt
