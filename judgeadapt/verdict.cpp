#include "judgeadapt/verdict.h"

#include <cstring>

namespace judgeadapt {
namespace {

Verdict JudgeError(std::string reason) {
  return {Verdict::Kind::kJudgeError, std::move(reason)};
}

Verdict MapCoverExit(int code) {
  switch (code) {
    case 1:
      return {Verdict::Kind::kAccepted, {}};
    case 102:
      return {Verdict::Kind::kWrongAnswer, {}};
    case 101:
      return JudgeError("coverchk found the input file missing or malformed (exit code 101)");
    case 103:
      return JudgeError("coverchk could not open the contestant's output file (exit code 103)");
    default:
      return JudgeError("coverchk ended with exit code " + std::to_string(code) +
                        ", which is none of its verdicts");
  }
}

Verdict MapMatchExit(int code, std::string_view last_line) {
  switch (code) {
    case 0:
      // matchchk also ends with 0 after a bad input file or a failure of its
      // own solver; only the last line tells an accepted answer.
      if (last_line == kMatchAccepted)
        return {Verdict::Kind::kAccepted, {}};
      return JudgeError("matchchk ended with exit code 0 but without accepting (last line \"" +
                        std::string(last_line.substr(0, 80)) +
                        "\"): a fault in the input file or in its own solver");
    case 102:
      return {Verdict::Kind::kWrongAnswer, {}};
    case 101:
      return JudgeError("matchchk found its own solver incorrect (exit code 101)");
    case 103:
      return JudgeError(
          "matchchk could not open the contestant's output file or ran short of memory (exit code "
          "103)");
    default:
      return JudgeError("matchchk ended with exit code " + std::to_string(code) +
                        ", which is none of its verdicts");
  }
}

}  // namespace

Verdict MapOutcome(Task task, const CheckerOutcome& outcome, std::string_view last_line,
                   int timeout_seconds) {
  switch (outcome.kind) {
    case CheckerOutcome::Kind::kExited:
      return task == Task::kCover ? MapCoverExit(outcome.code)
                                  : MapMatchExit(outcome.code, last_line);
    case CheckerOutcome::Kind::kSignaled:
      return JudgeError(std::string(CheckerName(task)) + " was killed by signal " +
                        std::to_string(outcome.code) + " (" + strsignal(outcome.code) + ")");
    case CheckerOutcome::Kind::kTimedOut:
      return JudgeError(std::string(CheckerName(task)) + " ran past the time limit of " +
                        std::to_string(timeout_seconds) + " s and was killed");
    case CheckerOutcome::Kind::kStopped:
      return JudgeError("the adapter was told to stop by a signal; the checker was killed");
  }
  return JudgeError("unknown outcome");
}

}  // namespace judgeadapt
