#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "matchchk/answer_file.h"
#include "matchchk/types.h"
#include "platform/finding.h"
#include "platform/platform.h"

namespace matchchk {

// Everything one run produces. All fields start zero or empty.
struct CheckerState {
  Collection Collection1;
  Collection Collection2;
  std::int32_t ReportedLength = 0;
  Representation Answer1;
  Representation Answer2;
  AnswerReadOutcome AnswerOutcome = AnswerReadOutcome::kAccepted;
  Representation Tester1;
  Representation Tester2;
  std::int32_t TesterLength = 0;
  // When not null, the run tells here what it rejected and where, counting
  // lines and columns as it reads; the report stays as it is.
  platform::Finding* Finding = nullptr;
  // With a finding, where the two representation lines of the answer begin.
  platform::Place RepresentationStarts[2];
};

// The names under which the check asks for its two files.
inline constexpr std::string_view kInputName = "match.in";
inline constexpr std::string_view kAnswerName = "MATCH.OUT";

// The last line of an accepted answer's report, and of a report that proves
// the checker's own solver wrong.
inline constexpr std::string_view kAcceptedLine = "RESULT: Solution ACCPETED!";
inline constexpr std::string_view kSolverIncorrectLine = "ERROR: Solver is incorrect!";

// The report opens with a line of this many hyphens.
constexpr std::size_t kSeparatorWidth = 56;

// The exit codes of a run.
enum ExitCode : int {
  kAccepted = 0,
  // The fault lies on the judge's side: a bad "match.in", or the checker's
  // own solver failed or was proved wrong.
  kJudgeSideFault = 101,
  kNotAccepted = 102,
  kAnswerUnreadable = 103,
};

// Runs the whole check once: reads "match.in" and "MATCH.OUT", verifies the
// answer, solves the task and compares. Gives the exit code.
int RunMatchCheck(const platform::Platform& platform, CheckerState& state);

}  // namespace matchchk
