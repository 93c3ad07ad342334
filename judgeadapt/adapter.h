#pragma once

#include "judgeadapt/command_line.h"

namespace judgeadapt {

// One whole adapted run; returns the exit code for the judge.
int RunAdapter(const RunRequest& request);

}  // namespace judgeadapt
