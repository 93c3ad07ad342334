#pragma once

#include <string>

#include "judgeadapt/protocol.h"
#include "judgeadapt/task.h"
#include "platform/line_ends.h"

namespace judgeadapt {

// How a run reads and tells.
struct RunSettings {
  platform::LineEnds line_ends = platform::LineEnds::kDos;
  // The name that the reason line of a judge error gives.
  std::string program = "judgeadapt";
};

// One adapted run: the checker of `task` inside this process, its two
// files served from the judge's files with the line-end rule applied as
// it reads them, its report kept in memory and delivered with the verdict
// the protocol's way, after the jury's lines of what the checker found.
// Returns the exit code for the judge.
int RunAdapted(const ProtocolRules& protocol, const TaskRules& task, const JudgeFiles& files,
               const RunSettings& settings);

}  // namespace judgeadapt
