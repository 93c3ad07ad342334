/*
 * Delivers a verdict as a testlib checker would: the message on standard error and, when the judge
 * named a report file, there too, as plain text or XML. ToStandardErrorAndReportFile builds the
 * message once and passes it through TestlibResultXml only for the file, so standard error gets
 * plain text in both cases.
 */
#include "judgeadapt/protocols/testlib.h"

#include "judgeadapt/delivery.h"

namespace judgeadapt {
namespace {

const char* TestlibOutcome(Verdict::Kind verdict) {
  switch (verdict) {
    case Verdict::Kind::kAccepted:
      return "accepted";
    case Verdict::Kind::kWrongAnswer:
      return "wrong-answer";
    // Leaves the switch for the last return, so a value outside the enumeration reads as "fail"
    // too.
    case Verdict::Kind::kJudgeError:
      break;
  }
  return "fail";
}

Status ToStandardErrorAndReportFile(const JudgeFiles& files, const Verdict& verdict,
                                    const std::string& report_text) {
  std::string message = Message(verdict, report_text);
  // The file comes first: if writing it fails, the status goes back before standard error has
  // received the message.
  if (files.report_file) {
    Status written = WriteFile(
        *files.report_file, files.testlib_xml ? TestlibResultXml(verdict.kind, message) : message);
    if (!written.ok())
      return written;
  }
  ToStandardError(message);
  return Ok();
}

}  // namespace

std::string TestlibResultXml(Verdict::Kind verdict, std::string_view message) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"" +
                    std::string(TestlibOutcome(verdict)) + "\">";
  for (char c : message) {
    switch (c) {
      case '&':
        xml += "&amp;";
        break;
      case '<':
        xml += "&lt;";
        break;
      case '>':
        xml += "&gt;";
        break;
      case '"':
        xml += "&quot;";
        break;
      default:
        // The cast keeps bytes from 0x80 up out of the control range where char is signed; they
        // pass unchanged. "a<b\n" becomes "a&lt;b.".
        xml += static_cast<unsigned char>(c) < 0x20 ? '.' : c;
    }
  }
  return xml + "</result>\n";
}

const ProtocolRules kTestlibProtocol = {
    "testlib",
    "[--testset T] [--group G] input output answer [report [-appes]]",
    ArgumentShape::Files(3, 4).OutputAt(1).ReportFileAt(3).WithTestlibOptions(),
    ExitCodes::Accepted(0).WrongAnswer(1).JudgeError(3),
    ToStandardErrorAndReportFile,
    "Polygon-style invokers and judges that run a testlib checker.\n"
    "The message goes to standard error and, when given, to the\n"
    "report file; after -appes (or -APPES) the report file holds\n"
    "testlib's XML result form, the verdict in its outcome\n"
    "attribute (accepted, wrong-answer or fail). --testset and\n"
    "--group are accepted anywhere and ignored.\n"};

}  // namespace judgeadapt
