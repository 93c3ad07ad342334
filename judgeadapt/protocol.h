#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "judgeadapt/result.h"
#include "judgeadapt/span.h"
#include "judgeadapt/verdict.h"

namespace judgeadapt {

// Exit codes of a verdict under a protocol. A protocol's row names each
// code where it gives it: Accepted(42).WrongAnswer(43).JudgeError(1).
struct ExitCodes {
  int accepted;
  int wrong_answer;
  int judge_error;

  static constexpr ExitCodes Accepted(int code) { return {code, 0, 0}; }
  constexpr ExitCodes WrongAnswer(int code) const { return {accepted, code, judge_error}; }
  constexpr ExitCodes JudgeError(int code) const { return {accepted, wrong_answer, code}; }

  int Of(Verdict::Kind kind) const;
};

// Which of the arguments after CHECKER name what. A protocol's row builds
// it by name, Files(3, 3).OutputAt(2), as designated initialisers would in
// C++20.
struct ArgumentShape {
  std::size_t min_files = 0;
  std::size_t max_files = 0;
  std::size_t max_extra_words = 0;  // after the files, accepted and ignored
  // The words an extra word may be; empty: any word.
  Span<const std::string_view> extra_word_choices = {};
  // nullopt: the contestant's output is on standard input
  std::optional<std::size_t> output = std::nullopt;
  std::optional<std::size_t> feedback_dir = std::nullopt;
  std::optional<std::size_t> report_file = std::nullopt;
  // --testset T and --group G anywhere, and -appes after the report file.
  bool testlib_options = false;
  // Among the extra words, kTeamMessageFlag asks for the team line.
  bool team_message_flag = false;

  static constexpr ArgumentShape Files(std::size_t min, std::size_t max) {
    ArgumentShape shape;
    shape.min_files = min;
    shape.max_files = max;
    return shape;
  }
  constexpr ArgumentShape ExtraWords(std::size_t max,
                                     Span<const std::string_view> choices = {}) const {
    ArgumentShape shape = *this;
    shape.max_extra_words = max;
    shape.extra_word_choices = choices;
    return shape;
  }
  constexpr ArgumentShape OutputAt(std::size_t at) const {
    ArgumentShape shape = *this;
    shape.output = std::optional<std::size_t>(at);
    return shape;
  }
  constexpr ArgumentShape FeedbackDirAt(std::size_t at) const {
    ArgumentShape shape = *this;
    shape.feedback_dir = std::optional<std::size_t>(at);
    return shape;
  }
  constexpr ArgumentShape ReportFileAt(std::size_t at) const {
    ArgumentShape shape = *this;
    shape.report_file = std::optional<std::size_t>(at);
    return shape;
  }
  constexpr ArgumentShape WithTestlibOptions() const {
    ArgumentShape shape = *this;
    shape.testlib_options = true;
    return shape;
  }
  constexpr ArgumentShape WithTeamMessageFlag() const {
    ArgumentShape shape = *this;
    shape.team_message_flag = true;
    return shape;
  }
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

Result<JudgeFiles> ParseJudgeFiles(const ProtocolRules& rules, Span<const std::string_view> args);

}  // namespace judgeadapt
