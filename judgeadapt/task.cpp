#include "judgeadapt/task.h"

namespace judgeadapt {
namespace {

// As much of a checker's line as a reason quotes.
constexpr std::size_t kQuotedLength = 80;
constexpr std::string_view kLastLineMark = "{last}";
constexpr std::string_view kInputMark = "{input}";

void Fill(std::string& text, std::string_view mark, std::string_view value) {
  if (std::size_t at = text.find(mark); at != std::string::npos)
    text.replace(at, mark.size(), value);
}

}  // namespace

std::string_view KindName(Verdict::Kind kind) {
  switch (kind) {
    case Verdict::Kind::kAccepted:
      return "accepted";
    case Verdict::Kind::kWrongAnswer:
      return "wrong answer";
    case Verdict::Kind::kJudgeError:
      break;
  }
  return "judge error";
}

Verdict MapExit(const TaskRules& task, int code, std::string_view last_line,
                std::string_view input) {
  for (const ExitMeaning& meaning : task.exits) {
    if (meaning.code != code || (!meaning.last_line.empty() && meaning.last_line != last_line))
      continue;
    std::string reason(meaning.reason);
    Fill(reason, kLastLineMark, last_line.substr(0, kQuotedLength));
    Fill(reason, kInputMark, input);
    return {meaning.kind, reason};
  }
  return {Verdict::Kind::kJudgeError, std::string(task.checker) + " ended with exit code " +
                                          std::to_string(code) + ", which is none of its verdicts"};
}

}  // namespace judgeadapt
