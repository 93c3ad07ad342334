#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "judgeadapt/protocol.h"
#include "judgeadapt/task.h"
#include "platform/line_ends.h"

namespace judgeadapt {

// Far below the checker limits of the judges (CMS gives a trusted step
// 10 s, DOMjudge and ejudge 30 s, Kattis 60 s), so that the adapter still
// reports after killing a checker; the slowest checker run takes a few
// milliseconds.
inline constexpr int kDefaultTimeoutSeconds = 5;
inline constexpr int kMaxTimeoutSeconds = 86400;

// One adapted run, as the command line asks for it.
struct RunRequest {
  const ProtocolRules* protocol;
  Task task;
  std::string checker;
  JudgeFiles files;
  int timeout_seconds = kDefaultTimeoutSeconds;
  platform::LineEnds line_ends = platform::LineEnds::kDos;
};

struct HelpRequest {};

struct UsageError {
  std::string message;
  int exit_code;  // the judge-error code of the protocol asked for, when known
};

using CommandLine = std::variant<RunRequest, HelpRequest, UsageError>;

// `args` are the arguments after the program name:
// [--timeout S] [--task cover|match] [--line-ends dos|keep] PROTOCOL CHECKER ARGS...
CommandLine ParseCommandLine(std::span<const std::string_view> args);

}  // namespace judgeadapt
