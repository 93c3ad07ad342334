#include "judgeadapt/dispatch.h"

#include "judgeadapt/delivery.h"

namespace judgeadapt {

int Deliver(const ProtocolRules& rules, const JudgeFiles& files, const Verdict& verdict,
            const std::string& report_text) {
  if (Status delivered = rules.deliver(files, verdict, report_text); !delivered.ok()) {
    // Standard error is the one channel left: the whole message goes
    // there, with the reason it went nowhere else.
    Verdict failed{Verdict::Kind::kJudgeError, delivered.error().message};
    failed.program = verdict.program;
    ToStandardError(Message(failed, Message(verdict, report_text)));
    return rules.codes.judge_error;
  }
  return rules.codes.Of(verdict.kind);
}

}  // namespace judgeadapt
