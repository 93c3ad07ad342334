/*
 * Describes coverchk to the adapter as one constant record: the two file names, a run function,
 * and a table that turns exit codes into verdicts and, for faults on the judge's side, a reason.
 */
#include "judgeadapt/tasks/cover.h"

#include "coverchk/coverchk.h"

namespace judgeadapt {
namespace {

// The second field of a row stays empty here because coverchk's exit code alone settles the
// verdict.
constexpr ExitMeaning kCoverExits[] = {
    {coverchk::kAccepted, {}, Verdict::Kind::kAccepted, {}},
    {coverchk::kNotAccepted, {}, Verdict::Kind::kWrongAnswer, {}},
    {coverchk::kJudgeSideFault,
     {},
     Verdict::Kind::kJudgeError,
     "coverchk found {input} missing or malformed (exit code {code})"},
    {coverchk::kAnswerUnreadable,
     {},
     Verdict::Kind::kJudgeError,
     "coverchk could not open the contestant's output file (exit code {code})"},
};

// coverchk drops every CR it reads, so no line-end rule changes its verdict.
int RunCover(platform::Files& files, platform::Output& report, platform::LineEnds,
             platform::Finding& finding) {
  return coverchk::RunCoverCheck(files, report, &finding);
}

}  // namespace

const TaskRules kCoverTask = {
    "coverchk", "cover",    coverchk::kInputFileName, coverchk::kAnswerFileName,
    RunCover,   kCoverExits};

}  // namespace judgeadapt
