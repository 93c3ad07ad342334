/*
 * Rewrites a message byte by byte into a form that a judge reads, testlib's XML result or CMS's
 * admin lines. Both functions return a new string and keep no state. Bytes from 0x80 up pass
 * unchanged into the XML but become '?' in the admin lines.
 */
#include "judgeadapt/message_forms.h"

namespace judgeadapt {
namespace {

const char* TestlibOutcome(Verdict::Kind verdict) {
  switch (verdict) {
    case Verdict::Kind::kAccepted:
      return "accepted";
    case Verdict::Kind::kWrongAnswer:
      return "wrong-answer";
    case Verdict::Kind::kJudgeError:
      break;
  }
  return "fail";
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
        // The cast matters where char is signed: byte 0xE9 would compare as negative and turn into
        // '.'.
        xml += static_cast<unsigned char>(c) < 0x20 ? '.' : c;
    }
  }
  return xml + "</result>\n";
}

std::string CmsAdminLines(std::string_view message) {
  std::string lines;
  while (!message.empty()) {
    std::size_t end = message.find('\n');
    // Without another LF, end is npos and substr takes all that is left. "a\n\nb" gives two admin
    // lines.
    std::string_view line = message.substr(0, end);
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

}  // namespace judgeadapt
