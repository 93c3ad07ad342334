/*
 * Turns a checker's exit code and last report line into a verdict by way of the task's table of
 * exits. MapExit picks the row and has Filled put the actual values into its reason.
 */
#include "judgeadapt/task.h"

namespace judgeadapt {
namespace {

// As much of a checker's line as a reason quotes.
constexpr std::size_t kQuotedLength = 80;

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

std::string Filled(std::string text, std::string_view mark, std::string_view value) {
  // The search resumes behind the inserted value, so a value that contains the mark can't loop. An
  // empty mark would match forever and must not be passed.
  for (std::size_t at = text.find(mark); at != std::string::npos;
       at = text.find(mark, at + value.size())) {
    text.replace(at, mark.size(), value);
  }
  return text;
}

std::string_view BaseName(std::string_view path) {
  std::size_t separator = path.find_last_of("/\\");
  return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

Verdict MapExit(const TaskRules& task, int code, std::string_view last_line,
                std::string_view input) {
  for (const ExitMeaning& meaning : task.exits) {
    // For one code, rows with a last line must stand before the row without one, which would
    // otherwise catch them all.
    if (meaning.code != code || (!meaning.last_line.empty() && meaning.last_line != last_line))
      continue;
    // The checker's line goes in last: whatever it holds is quoted as it is.
    std::string reason =
        Filled(std::string(meaning.reason), "{code}", std::to_string(meaning.code));
    reason = Filled(reason, "{input}", input);
    reason = Filled(reason, "{last}", last_line.substr(0, kQuotedLength));
    return {meaning.kind, reason};
  }
  // A code that no row accepts is the judge's error, not a wrong answer.
  return {Verdict::Kind::kJudgeError, std::string(task.checker) + " ended with exit code " +
                                          std::to_string(code) + ", which is none of its verdicts"};
}

}  // namespace judgeadapt
