#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "judgeadapt/result.h"

namespace judgeadapt {

// Exit codes of a verdict under a protocol.
struct ExitCodes {
  int accepted;
  int wrong_answer;
  int judge_error;
};

// Where the judge of a protocol looks for the message.
enum class MessageRoute {
  // The report in feedback_dir/judgemessage.txt, the reason of a judge
  // error in feedback_dir/judgeerror.txt, nothing on the standard streams:
  // DOMjudge appends those streams to judgemessage.txt.
  kFeedbackDir,
  // Standard error, and the report file when one is named, in testlib's
  // XML result form after -appes.
  kStandardErrorAndReportFile,
  // Standard error alone; no file named on the command line is written.
  kStandardError,
  // The score on standard output; on standard error the contestant's line,
  // then the report as admin message lines.
  kCmsStreams,
};

// Which of the arguments after CHECKER name what.
struct ArgumentShape {
  std::size_t min_files;
  std::size_t max_files;
  std::size_t max_extra_words;  // after the files, accepted and ignored
  // nullopt: the contestant's output is on standard input
  std::optional<std::size_t> output = std::nullopt;
  std::optional<std::size_t> feedback_dir = std::nullopt;
  std::optional<std::size_t> report_file = std::nullopt;
  // --testset T and --group G anywhere, and -appes after the report file.
  bool testlib_options = false;
};

struct ProtocolRules {
  std::string_view name;
  const char* synopsis;  // the arguments after CHECKER
  ArgumentShape arguments;
  ExitCodes codes;
  MessageRoute route;
  const char* help;  // the judges and where the message goes: lines for --help
};

std::span<const ProtocolRules> Protocols();

const ProtocolRules* FindProtocol(std::string_view name);

// When PROTOCOL itself is missing or unknown: a code that is no accepting
// or rejecting verdict under any of the protocols.
inline constexpr int kUnknownProtocolExitCode = 3;

// The files a judge names after CHECKER.
struct JudgeFiles {
  std::string input;
  std::optional<std::string> output;  // nullopt: the contestant's output is on standard input
  std::optional<std::string> feedback_dir;
  std::optional<std::string> report_file;
  bool testlib_xml = false;  // -appes: the report file in testlib's XML result form
};

Result<JudgeFiles> ParseJudgeFiles(const ProtocolRules& rules,
                                   std::span<const std::string_view> args);

}  // namespace judgeadapt
