#pragma once

#include "judgeadapt/protocol.h"
#include "judgeadapt/task.h"
#include "platform/line_ends.h"

namespace judgeadapt {

// One adapted run: the checker of `task` inside this process, its two
// files served from the judge's files with the line-end rule applied as
// it reads them, its report kept in memory and delivered with the verdict
// the protocol's way. Returns the exit code for the judge.
int RunAdapted(const ProtocolRules& protocol, const TaskRules& task, const JudgeFiles& files,
               platform::LineEnds line_ends);

}  // namespace judgeadapt
