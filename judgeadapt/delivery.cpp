#include "judgeadapt/delivery.h"

#include <unistd.h>

#include "judgeadapt/io.h"

namespace judgeadapt {
namespace {

std::string ReasonLine(const std::string& reason) {
  return "judgeadapt: " + reason + "\n";
}

void ToStandardError(const std::string& text) {
  // Nothing is left to tell when standard error itself fails.
  (void)WriteAll(STDERR_FILENO, text, "standard error");
}

// The judge's message file, if the protocol has one and the judge named it.
std::optional<std::string> MessageFile(Protocol protocol, const JudgeFiles& files) {
  if (protocol == Protocol::kKattis && files.feedback_dir)
    return *files.feedback_dir + "/" + kKattisMessageFile;
  if (protocol == Protocol::kTestlib || protocol == Protocol::kEjudge)
    return files.report_file;
  return std::nullopt;
}

}  // namespace

int DeliverJudgeError(Protocol protocol, const JudgeFiles& files, const std::string& reason) {
  std::string line = ReasonLine(reason);
  ToStandardError(line);
  if (std::optional<std::string> file = MessageFile(protocol, files)) {
    if (Status written = WriteFile(*file, line); !written.ok())
      ToStandardError(ReasonLine(written.error().message));
  }
  return ExitCodesOf(protocol).judge_error;
}

int Deliver(Protocol protocol, const JudgeFiles& files, const Verdict& verdict,
            const std::string& report_text) {
  ExitCodes codes = ExitCodesOf(protocol);
  bool judge_error = verdict.kind == Verdict::Kind::kJudgeError;
  std::string message = report_text;
  if (judge_error) {
    if (!message.empty() && !message.ends_with('\n'))
      message += '\n';
    message += ReasonLine(verdict.reason);
  }

  if (protocol == Protocol::kCms) {
    if (judge_error) {
      ToStandardError(message);
      return codes.judge_error;
    }
    bool accepted = verdict.kind == Verdict::Kind::kAccepted;
    Status score = WriteAll(STDOUT_FILENO, accepted ? "1.0\n" : "0.0\n", "standard output");
    if (!score.ok())
      return DeliverJudgeError(protocol, files, score.error().message);
    ToStandardError(accepted ? "translate:success\n" : "translate:wrong\n");
    return codes.accepted;
  }

  if (protocol != Protocol::kKattis || judge_error)
    ToStandardError(protocol == Protocol::kKattis ? ReasonLine(verdict.reason) : message);
  if (std::optional<std::string> file = MessageFile(protocol, files)) {
    if (Status written = WriteFile(*file, message); !written.ok()) {
      ToStandardError(ReasonLine(written.error().message));
      return codes.judge_error;
    }
  }
  switch (verdict.kind) {
    case Verdict::Kind::kAccepted:
      return codes.accepted;
    case Verdict::Kind::kWrongAnswer:
      return codes.wrong_answer;
    case Verdict::Kind::kJudgeError:
      break;
  }
  return codes.judge_error;
}

}  // namespace judgeadapt
