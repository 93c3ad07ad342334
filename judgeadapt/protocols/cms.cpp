/*
 * Delivers a verdict in the form CMS reads from a checker. ToCmsStreams, the delivery step of
 * kCmsProtocol, puts the score on standard output and the contestant's line on standard error,
 * followed by the message that CmsAdminLines has prefixed and cleaned line by line.
 */
#include "judgeadapt/protocols/cms.h"

#include "judgeadapt/delivery.h"

namespace judgeadapt {
namespace {

constexpr std::string_view kTaskTypeWords[] = {"batch", "outputonly"};

Status ToCmsStreams(const JudgeFiles&, const Verdict& verdict, const std::string& report_text) {
  // A judge error leaves before any score is written, and its message goes out without the admin
  // prefix.
  if (verdict.kind == Verdict::Kind::kJudgeError) {
    ToStandardError(Message(verdict, report_text));
    return Ok();
  }
  bool accepted = verdict.kind == Verdict::Kind::kAccepted;
  if (Status score = ToStandardOutput(accepted ? "1.0\n" : "0.0\n"); !score.ok())
    return score;
  // The first line is the contestant's: the team line in place of the
  // verdict's word when there is one.
  std::string contestant_line = accepted               ? "translate:success\n"
                                : verdict.team.empty() ? "translate:wrong\n"
                                                       : verdict.team;
  // A team line is used as it stands, so it must bring its own line end, or the first admin line
  // would run on behind it.
  ToStandardError(contestant_line + CmsAdminLines(Message(verdict, report_text)));
  return Ok();
}

}  // namespace

std::string CmsAdminLines(std::string_view message) {
  std::string lines;
  while (!message.empty()) {
    std::size_t end = message.find('\n');
    std::string_view line = message.substr(0, end);
    // Without the npos case, end + 1 would wrap to 0, nothing would be removed and the loop would
    // not end. "a\n\nb" gives two admin lines, as the empty one is skipped.
    message.remove_prefix(end == std::string_view::npos ? message.size() : end + 1);
    if (line.empty())
      continue;
    lines += "ADMIN_MESSAGE: ";
    for (char c : line) {
      unsigned char byte = static_cast<unsigned char>(c);
      lines += byte == '\t' || (byte >= 0x20 && byte < 0x7f) ? c : '?';
    }
    lines += '\n';
  }
  return lines;
}

const ProtocolRules kCmsProtocol = {
    "cms",
    "input correct_output contestant_output [batch|outputonly]",
    ArgumentShape::Files(3, 3).ExtraWords(1, kTaskTypeWords).OutputAt(2),
    ExitCodes::Accepted(0).WrongAnswer(0).JudgeError(1),
    ToCmsStreams,
    "CMS, a Batch or BatchAndOutput task with a checker. Standard\n"
    "output gets the score, 1.0 or 0.0; standard error the line\n"
    "translate:success or translate:wrong, then every line of\n"
    "the report as \"ADMIN_MESSAGE: LINE\", which CMS shows to\n"
    "admins only. A judge error writes its message on standard\n"
    "error and exits 1: CMS then gives no score and marks the\n"
    "evaluation failed.\n"};

}  // namespace judgeadapt
