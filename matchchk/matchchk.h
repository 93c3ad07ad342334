#pragma once

// matchchk's front door: the names of its files, its exit codes, every line
// of its report and the run itself. A program or tool that runs matchchk or
// reads its report needs nothing else of the checker, and every part of the
// checker takes its lines from here.

#include <cstddef>
#include <string_view>

#include "platform/files.h"
#include "platform/finding.h"
#include "platform/line_ends.h"
#include "platform/output.h"
#include "platform/platform.h"

namespace matchchk {

// The task input and the contestant's answer, under the names the checker
// asks for.
inline constexpr std::string_view kInputFileName = "match.in";
inline constexpr std::string_view kAnswerFileName = "MATCH.OUT";

// The exit codes of a run.
enum ExitCode : int {
  kAccepted = 0,
  // The fault lies on the judge's side: a bad "match.in", or the checker's
  // own solver failed or was proved wrong.
  kJudgeSideFault = 101,
  kNotAccepted = 102,
  kAnswerUnreadable = 103,
};

// The report's lines, in the order a run may write them; each ends with
// CR LF. The report opens with a line of kSeparatorWidth hyphens.
inline constexpr std::size_t kSeparatorWidth = 56;
inline constexpr std::string_view kReadingInputLine = "Reading input file...";
inline constexpr std::string_view kReadingOutputLine = "Reading output file...";
// Each label is followed by the integer on the same line.
inline constexpr std::string_view kReportedLengthLabel = "The length of solution: ";
inline constexpr std::string_view kVerifyingLine = "Verifying the solution...";
inline constexpr std::string_view kSolvingLine = "Solving the task...";
inline constexpr std::string_view kTesterLengthLabel = "Tester's solution's length: ";
// The last line of an accepted answer's report, of a rejected one, and of a
// report that proves the checker's own solver wrong.
inline constexpr std::string_view kAcceptedLine = "RESULT: Solution ACCPETED!";
inline constexpr std::string_view kNotAcceptedLine = "RESULT: Solution NOT accepted!";
inline constexpr std::string_view kSolverIncorrectLine = "ERROR: Solver is incorrect!";
// A failed open or read of either file.
inline constexpr std::string_view kIoErrorLine = "ERROR: I/O error occured!";
// A block of the checker's heap that is not there to take.
inline constexpr std::string_view kOutOfMemoryLine = "ERROR: Out of memory!";
// The checker's own solver gone wrong.
inline constexpr std::string_view kInternalErrorLine = "ERROR: Internal error in solver!";
// A fault in "match.in".
inline constexpr std::string_view kCollectionSizeLine = "ERROR: The size of collection is wrong!";
inline constexpr std::string_view kInputCharacterLine = "ERROR: Wrong character in input!";
// A fault in the answer's form.
inline constexpr std::string_view kWrongLengthLine = "ERROR: Wrong length of shortest string!";
inline constexpr std::string_view kMissingLineBreakLine = "ERROR: Missing line break in output!";
inline constexpr std::string_view kOutputCharacterLine = "ERROR: Wrong character in output!";
inline constexpr std::string_view kZeroLengthStringLine =
    "ERROR: Zero-length string in representation!";
inline constexpr std::string_view kNoSuchStringLine =
    "ERROR: String in representation does not exist!";
inline constexpr std::string_view kTooManyStringsLine =
    "ERROR: Too many strings in representation!";
inline constexpr std::string_view kTrashLine = "ERROR: Trash in the end of file!";
// A fault the verification finds in an answer of the right form.
inline constexpr std::string_view kEmptyRepresentationLine = "ERROR: Representation is empty!";
inline constexpr std::string_view kLengthMismatchLine =
    "ERROR: Reported length of shortest string found does not match the length of "
    "representation!";
inline constexpr std::string_view kRepresentationsDifferLine =
    "ERROR: Representations do not match!";

// Runs the whole check once: reads "match.in" and "MATCH.OUT" through
// `files` under the line-end rule `line_ends`, verifies the answer, solves
// the task and compares, writing the report to `output`. It takes a fresh
// heap of the old size and a fresh state, so it may run many times in one
// process. Gives the exit code. Where it rejects, it tells what it found
// into `finding` (when not null), its place with the line and the column.
int RunMatchCheck(platform::Files& files, platform::Output& output,
                  platform::LineEnds line_ends = platform::LineEnds::kKeep,
                  platform::Finding* finding = nullptr);

// Everything one run produces (driver.h).
struct CheckerState;

// The same run on the given heap, leaving what it read and found in
// `state`, which starts empty: for tests and fuzzing.
int RunMatchCheck(const platform::Platform& platform, CheckerState& state,
                  platform::LineEnds line_ends = platform::LineEnds::kKeep);

}  // namespace matchchk
