#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "judgeadapt/result.h"

namespace judgeadapt {

enum class Protocol { kKattis, kTestlib, kEjudge, kCms };

std::optional<Protocol> ProtocolFromName(std::string_view name);

// Exit codes of a verdict under a protocol. cms gives its verdict on the
// standard streams and exits 0 for both.
struct ExitCodes {
  int accepted;
  int wrong_answer;
  int judge_error;
};

ExitCodes ExitCodesOf(Protocol protocol);

// When PROTOCOL itself is missing or unknown: a code that is no accepting
// or rejecting verdict under any of the protocols.
inline constexpr int kUnknownProtocolExitCode = 3;

// The files a judge names after CHECKER.
struct JudgeFiles {
  std::string input;
  std::optional<std::string> output;  // nullopt: the contestant's output is on standard input
  std::optional<std::string> feedback_dir;
  std::optional<std::string> report_file;
};

Result<JudgeFiles> ParseJudgeFiles(Protocol protocol, std::span<const std::string_view> args);

// The arguments after CHECKER, as the usage line shows them.
const char* JudgeArgsSynopsis(Protocol protocol);

}  // namespace judgeadapt
