#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "judgeadapt/result.h"
#include "judgeadapt/verdict.h"

namespace judgeadapt {

// Exit codes of a verdict under a protocol.
struct ExitCodes {
  int accepted;
  int wrong_answer;
  int judge_error;

  int Of(Verdict::Kind kind) const;
};

// Which of the arguments after CHECKER name what.
struct ArgumentShape {
  std::size_t min_files;
  std::size_t max_files;
  std::size_t max_extra_words;  // after the files, accepted and ignored
  // The words an extra word may be; empty: any word.
  std::span<const std::string_view> extra_word_choices = {};
  // nullopt: the contestant's output is on standard input
  std::optional<std::size_t> output = std::nullopt;
  std::optional<std::size_t> feedback_dir = std::nullopt;
  std::optional<std::size_t> report_file = std::nullopt;
  // --testset T and --group G anywhere, and -appes after the report file.
  bool testlib_options = false;
  // Among the extra words, kTeamMessageFlag asks for the team line.
  bool team_message_flag = false;
};

// The files a judge names after CHECKER.
struct JudgeFiles {
  std::string input;
  std::optional<std::string> output;  // nullopt: the contestant's output is on standard input
  std::optional<std::string> feedback_dir;
  std::optional<std::string> report_file;
  bool testlib_xml = false;  // -appes: the report file in testlib's XML result form
  // The team line asked for: by judgeadapt's --team-message, or by the
  // validator flag kTeamMessageFlag where the protocol takes flags.
  bool team_message = false;
};

inline constexpr std::string_view kTeamMessageFlag = "team_message";

// Gives the verdict and the message (the report, with the reason of a judge
// error) to the judge where the protocol's judge looks for them.
using MessageRoute = Status (*)(const JudgeFiles& files, const Verdict& verdict,
                                const std::string& report_text);

struct ProtocolRules {
  std::string_view name;
  const char* synopsis;  // the arguments after CHECKER
  ArgumentShape arguments;
  ExitCodes codes;
  MessageRoute deliver;
  const char* help;  // the judges and where the message goes: lines for --help
};

Result<JudgeFiles> ParseJudgeFiles(const ProtocolRules& rules,
                                   std::span<const std::string_view> args);

}  // namespace judgeadapt
