/*
 * Turns the way a checker's process ended into the verdict for the judge. MapOutcome sorts the
 * outcome first: an exit goes on to the mapping of that checker's own codes, while a signal, a
 * timeout or a stop becomes a judge error at once. The last report line matters only for matchchk,
 * whose codes 0 and 101 each cover more than one case. An exit code outside a checker's set is a
 * judge error and does not count against the contestant.
 */
#include "judgeadapt/verdict.h"

#include <cstring>

namespace judgeadapt {
namespace {

// As much of a checker's line as a reason quotes.
constexpr std::size_t kQuotedLength = 80;

Verdict JudgeError(std::string reason) {
  return {Verdict::Kind::kJudgeError, std::move(reason)};
}

Verdict MapCoverExit(int code) {
  // Acceptance is 1 here, not 0: a coverchk that ends with 0 falls to the default and becomes a
  // judge error.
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

// matchchk ends with 101 for every fault on the judge's side; the line it
// printed last tells which.
Verdict MatchJudgeSideFault(std::string_view last_line) {
  struct Cause {
    std::string_view last_line;
    const char* reason;
  };
  static constexpr Cause kCauses[] = {
      {"ERROR: Solver is incorrect!", "matchchk found its own solver incorrect"},
      {"ERROR: Internal error in solver!", "matchchk's own solver failed"},
      {"ERROR: Out of memory!", "matchchk ran short of memory reading \"match.in\" or solving"},
  };
  // This general reason stands unless the whole last line equals one of the causes; an empty line
  // or one with extra text keeps it.
  std::string reason = "matchchk found \"match.in\" missing or malformed";
  for (const Cause& cause : kCauses) {
    if (last_line == cause.last_line)
      reason = cause.reason;
  }
  // A line of 200 characters is quoted by its first 80, a shorter one whole.
  return JudgeError(reason + " (\"" + std::string(last_line.substr(0, kQuotedLength)) +
                    "\", exit code 101)");
}

Verdict MapMatchExit(int code, std::string_view last_line) {
  switch (code) {
    case 0:
      // The original matchchk ended with 0 also after a bad input file or a
      // failure of its own solver; only the last line tells an accepted
      // answer.
      if (last_line == kMatchAccepted)
        return {Verdict::Kind::kAccepted, {}};
      return JudgeError("matchchk ended with exit code 0 but without accepting (last line \"" +
                        std::string(last_line.substr(0, kQuotedLength)) +
                        "\"): a fault in the input file or in its own solver");
    case 102:
      return {Verdict::Kind::kWrongAnswer, {}};
    case 101:
      return MatchJudgeSideFault(last_line);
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
  // The code is an exit code in the first case and a signal number in the second; the other two
  // leave it unread.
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
  // Each case above returns, so only a kind outside them gets here.
  return JudgeError("unknown outcome");
}

}  // namespace judgeadapt
