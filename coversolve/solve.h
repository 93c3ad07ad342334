#pragma once

#include <string>

#include "platform/file_view.h"
#include "platform/line_ends.h"
#include "platform/output.h"

namespace coversolve {

// Reads the task input through `files` under coverchk's rules and writes an
// answer that coverchk accepts, with LF line ends: for each requirement not
// yet met, the first course that meets it. Faults are one line each on
// `messages`, naming the input as `source`. coverchk drops every CR, so the
// line-end rule changes nothing. Gives the exit code of
// solver_cli::ExitCode.
int RunCoverSolve(platform::FileView& files, const std::string& source, platform::LineEnds,
                  platform::Output& messages, platform::Output& answer);

}  // namespace coversolve
