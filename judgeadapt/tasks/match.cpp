/*
 * Describes matchchk to the adapter as one constant record of file names, run function and exit
 * table. The table needs the report's last line as well as the exit code, so a row that names a
 * line stands before the row with the same code and no line. Code 0 with the accepting line thus
 * fits the first row, and code 0 with another line is left to the second.
 */
#include "judgeadapt/tasks/match.h"

#include "matchchk/matchchk.h"

namespace judgeadapt {
namespace {

// matchchk ends with 0 also after a bad input file or a failure of its own
// solver, and with 101 for every fault on the judge's side: the last line
// tells which.
constexpr ExitMeaning kMatchExits[] = {
    {matchchk::kAccepted, matchchk::kAcceptedLine, Verdict::Kind::kAccepted, {}},
    {matchchk::kAccepted,
     {},
     Verdict::Kind::kJudgeError,
     "matchchk ended with exit code {code} but without accepting (last line \"{last}\"): a fault "
     "in the input file or in its own solver"},
    {matchchk::kNotAccepted, {}, Verdict::Kind::kWrongAnswer, {}},
    {matchchk::kJudgeSideFault, matchchk::kSolverIncorrectLine, Verdict::Kind::kJudgeError,
     "matchchk found its own solver incorrect (\"{last}\", exit code {code})"},
    {matchchk::kJudgeSideFault, matchchk::kInternalErrorLine, Verdict::Kind::kJudgeError,
     "matchchk's own solver failed (\"{last}\", exit code {code})"},
    {matchchk::kJudgeSideFault, matchchk::kOutOfMemoryLine, Verdict::Kind::kJudgeError,
     "matchchk ran short of memory reading {input} or solving (\"{last}\", exit code {code})"},
    {matchchk::kJudgeSideFault,
     {},
     Verdict::Kind::kJudgeError,
     "matchchk found {input} missing or malformed (\"{last}\", exit code {code})"},
    {matchchk::kAnswerUnreadable,
     {},
     Verdict::Kind::kJudgeError,
     "matchchk could not open the contestant's output file or ran short of memory (exit code "
     "{code})"},
};

int RunMatch(platform::Files& files, platform::Output& report, platform::LineEnds line_ends,
             platform::Finding& finding) {
  // The address of a reference is never null, so matchchk counts lines and columns on each run
  // made through here.
  return matchchk::RunMatchCheck(files, report, line_ends, &finding);
}

}  // namespace

const TaskRules kMatchTask = {
    "matchchk", "match",    matchchk::kInputFileName, matchchk::kAnswerFileName,
    RunMatch,   kMatchExits};

}  // namespace judgeadapt
