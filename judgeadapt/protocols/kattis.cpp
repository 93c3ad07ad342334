#include "judgeadapt/protocols/kattis.h"

#include <limits>

#include "judgeadapt/delivery.h"

namespace judgeadapt {
namespace {

// Nothing on the standard streams: DOMjudge appends them to
// judgemessage.txt, which would show the reason twice.
Status ToFeedbackDir(const JudgeFiles& files, const Verdict& verdict,
                     const std::string& report_text) {
  std::string dir = *files.feedback_dir + "/";
  if (Status written = WriteFile(dir + kKattisMessageFile, report_text); !written.ok())
    return written;
  if (verdict.kind == Verdict::Kind::kJudgeError)
    return WriteFile(dir + kKattisErrorFile, ReasonLine(verdict.reason));
  return Ok();
}

}  // namespace

const ProtocolRules kKattisProtocol = {
    "kattis",
    "input answer feedback_dir [flags...] < contestant_output",
    ArgumentShape::Files(3, 3).ExtraWords(std::numeric_limits<std::size_t>::max()).FeedbackDirAt(2),
    ExitCodes::Accepted(42).WrongAnswer(43).JudgeError(1),
    ToFeedbackDir,
    "Kattis, DOMjudge, the ICPC problem package format. The report\n"
    "goes to feedback_dir/judgemessage.txt, the reason of a judge\n"
    "error to feedback_dir/judgeerror.txt, nothing to standard\n"
    "output or error. Validator flags after feedback_dir are\n"
    "ignored.\n"};

}  // namespace judgeadapt
