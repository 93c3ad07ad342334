#include "judgeadapt/tasks/cover.h"

#include "coverchk/coverchk.h"

namespace judgeadapt {
namespace {

constexpr ExitMeaning kCoverExits[] = {
    {coverchk::kCorrect, {}, Verdict::Kind::kAccepted, {}},
    {coverchk::kWrongAnswer, {}, Verdict::Kind::kWrongAnswer, {}},
    {coverchk::kBadInput,
     {},
     Verdict::Kind::kJudgeError,
     "coverchk found {input} missing or malformed (exit code 101)"},
    {coverchk::kNoAnswerFile,
     {},
     Verdict::Kind::kJudgeError,
     "coverchk could not open the contestant's output file (exit code 103)"},
};

int RunCover(platform::Files& files, platform::Output& report, platform::Finding& finding) {
  return coverchk::RunCoverCheck(files, report, &finding);
}

}  // namespace

const TaskRules kCoverTask = {"coverchk", "cover",    coverchk::kInputName, coverchk::kAnswerName,
                              RunCover,   kCoverExits};

}  // namespace judgeadapt
