#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "judgeadapt/line_ends.h"
#include "judgeadapt/protocol.h"
#include "judgeadapt/task.h"

namespace judgeadapt {

inline constexpr int kDefaultTimeoutSeconds = 10;

struct Invocation {
  Protocol protocol;
  Task task;
  std::string checker;
  JudgeFiles files;
  int timeout_seconds = kDefaultTimeoutSeconds;
  LineEnds line_ends = LineEnds::kDos;
};

struct HelpRequest {};

struct UsageError {
  std::string message;
  int exit_code;  // the judge-error code of the protocol asked for, when known
};

using CommandLine = std::variant<Invocation, HelpRequest, UsageError>;

// `args` are the arguments after the program name:
// [--timeout S] [--task cover|match] [--line-ends dos|keep] PROTOCOL CHECKER ARGS...
CommandLine ParseCommandLine(std::span<const std::string_view> args);

}  // namespace judgeadapt
