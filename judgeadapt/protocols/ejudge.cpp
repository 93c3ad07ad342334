#include "judgeadapt/protocols/ejudge.h"

#include "judgeadapt/delivery.h"

namespace judgeadapt {
namespace {

// ejudge may name its own correct, info and tgz files: none is written.
Status ToStandardErrorAlone(const JudgeFiles&, const Verdict& verdict,
                            const std::string& report_text) {
  ToStandardError(Message(verdict, report_text));
  return Ok();
}

}  // namespace

const ProtocolRules kEjudgeProtocol = {
    "ejudge",
    "input output [correct] [info] [tgzdir workdir]",
    ArgumentShape::Files(2, 6).OutputAt(1),
    ExitCodes::Accepted(0).WrongAnswer(5).JudgeError(6),
    ToStandardErrorAlone,
    "ejudge, with or without use_corr, use_info and use_tgz. The\n"
    "message goes to standard error, which ejudge keeps in its\n"
    "checker log; no file named on the command line is written.\n"};

}  // namespace judgeadapt
