#include "judgeadapt/task.h"

namespace judgeadapt {
namespace {

// As much of a checker's line as a reason quotes.
constexpr std::size_t kQuotedLength = 80;
constexpr std::string_view kLastLineMark = "{last}";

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

Verdict MapExit(const TaskRules& task, int code, std::string_view last_line) {
  for (const ExitMeaning& meaning : task.exits) {
    if (meaning.code != code || (!meaning.last_line.empty() && meaning.last_line != last_line))
      continue;
    std::string reason(meaning.reason);
    if (std::size_t mark = reason.find(kLastLineMark); mark != std::string::npos)
      reason.replace(mark, kLastLineMark.size(), last_line.substr(0, kQuotedLength));
    return {meaning.kind, reason};
  }
  return {Verdict::Kind::kJudgeError, std::string(task.checker) + " ended with exit code " +
                                          std::to_string(code) + ", which is none of its verdicts"};
}

}  // namespace judgeadapt
