#include "judgeadapt/delivery.h"

#include <unistd.h>

#include "judgeadapt/io.h"
#include "judgeadapt/message_forms.h"

namespace judgeadapt {
namespace {

std::string ReasonLine(const std::string& reason) {
  return "judgeadapt: " + reason + "\n";
}

// The report with the reason line of a judge error after it.
std::string Message(const Verdict& verdict, const std::string& report_text) {
  if (verdict.kind != Verdict::Kind::kJudgeError)
    return report_text;
  std::string message = report_text;
  if (!message.empty() && !message.ends_with('\n'))
    message += '\n';
  return message + ReasonLine(verdict.reason);
}

void ToStandardError(const std::string& text) {
  // Nothing is left to tell when standard error itself fails.
  (void)WriteAll(STDERR_FILENO, text, "standard error");
}

// Writes the route's message files, up to the first that cannot be
// written.
Status WriteMessageFiles(const ProtocolRules& rules, const JudgeFiles& files,
                         const Verdict& verdict, const std::string& report_text) {
  switch (rules.route) {
    case MessageRoute::kFeedbackDir: {
      std::string dir = *files.feedback_dir + "/";
      if (Status written = WriteFile(dir + kKattisMessageFile, report_text); !written.ok())
        return written;
      if (verdict.kind == Verdict::Kind::kJudgeError)
        return WriteFile(dir + kKattisErrorFile, ReasonLine(verdict.reason));
      return Ok();
    }
    case MessageRoute::kStandardErrorAndReportFile:
      if (!files.report_file)
        return Ok();
      return WriteFile(*files.report_file,
                       files.testlib_xml
                           ? TestlibResultXml(verdict.kind, Message(verdict, report_text))
                           : Message(verdict, report_text));
    case MessageRoute::kStandardError:
    case MessageRoute::kCmsStreams:
      break;
  }
  return Ok();
}

// What the route puts on the standard streams.
Status WriteStandardStreams(const ProtocolRules& rules, const Verdict& verdict,
                            const std::string& report_text) {
  switch (rules.route) {
    case MessageRoute::kFeedbackDir:
      break;
    case MessageRoute::kStandardErrorAndReportFile:
    case MessageRoute::kStandardError:
      ToStandardError(Message(verdict, report_text));
      break;
    case MessageRoute::kCmsStreams: {
      if (verdict.kind == Verdict::Kind::kJudgeError) {
        ToStandardError(Message(verdict, report_text));
        break;
      }
      bool accepted = verdict.kind == Verdict::Kind::kAccepted;
      if (Status score = WriteAll(STDOUT_FILENO, accepted ? "1.0\n" : "0.0\n", "standard output");
          !score.ok())
        return score;
      ToStandardError(std::string(accepted ? "translate:success\n" : "translate:wrong\n") +
                      CmsAdminLines(report_text));
      break;
    }
  }
  return Ok();
}

int ExitCodeOf(const ExitCodes& codes, Verdict::Kind verdict) {
  switch (verdict) {
    case Verdict::Kind::kAccepted:
      return codes.accepted;
    case Verdict::Kind::kWrongAnswer:
      return codes.wrong_answer;
    case Verdict::Kind::kJudgeError:
      break;
  }
  return codes.judge_error;
}

}  // namespace

int Deliver(const ProtocolRules& rules, const JudgeFiles& files, const Verdict& verdict,
            const std::string& report_text) {
  Status delivered = WriteMessageFiles(rules, files, verdict, report_text);
  if (delivered.ok())
    delivered = WriteStandardStreams(rules, verdict, report_text);
  if (!delivered.ok()) {
    // Standard error is the one channel left: the whole message goes
    // there, with the reason it went nowhere else.
    ToStandardError(Message({Verdict::Kind::kJudgeError, delivered.error().message},
                            Message(verdict, report_text)));
    return rules.codes.judge_error;
  }
  return ExitCodeOf(rules.codes, verdict.kind);
}

}  // namespace judgeadapt
