#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "judgeadapt/protocol.h"
#include "judgeadapt/span.h"
#include "judgeadapt/task.h"
#include "platform/line_ends.h"

namespace judgeadapt {

// One adapted run, as the command line asks for it.
struct RunRequest {
  const ProtocolRules* protocol;
  const TaskRules* task;
  JudgeFiles files;
  platform::LineEnds line_ends = platform::LineEnds::kDos;
};

struct HelpRequest {};
struct VersionRequest {};

struct UsageError {
  std::string message;
  int exit_code;  // the judge-error code of the protocol asked for, when known
};

using CommandLine = std::variant<RunRequest, HelpRequest, VersionRequest, UsageError>;

// `args` are the arguments after the program name:
// [--task cover|match] [--line-ends dos|keep] [--team-message] PROTOCOL
// CHECKER ARGS...
CommandLine ParseCommandLine(Span<const std::string_view> args);

}  // namespace judgeadapt
