#include "matchsolve/solve.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "matchchk/matchchk.h"
#include "matchchk/search/search.h"
#include "matchchk/task_input.h"
#include "matchchk/text_io.h"
#include "matchchk/types.h"
#include "matchsolve/answer_text.h"
#include "platform/file_view.h"
#include "solver_cli/solver_cli.h"

namespace matchsolve {
namespace {

// What the task reader reports, kept: matchsolve names the fault itself
// and passes on only the reader's line for a lack of memory.
class KeptReport final : public platform::Output {
 public:
  int Write(const unsigned char* bytes, std::size_t count) override {
    text_.append(reinterpret_cast<const char*>(bytes), count);
    return 0;
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// A token that the integer rule refuses only for its size: digits, in
// decimal or after '$' in hexadecimal, with an optional sign.
bool IsNumberTooLarge(const std::string& token) {
  std::size_t at = token.starts_with('+') || token.starts_with('-') ? 1 : 0;
  const bool hex = token.compare(at, 1, "$") == 0;
  at += hex ? 1 : 0;
  if (at == token.size())
    return false;
  for (; at < token.size(); ++at) {
    const auto c = static_cast<unsigned char>(token[at]);
    if (!(hex ? std::isxdigit(c) : std::isdigit(c)))
      return false;
  }
  return true;
}

// The token in quotes, each byte that is no printable ASCII as \xHH.
std::string Quoted(const std::string& token) {
  std::string text = "\"";
  for (const char c : token) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= ' ' && byte < 127 && byte != '"' && byte != '\\') {
      text += c;
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned>(byte));
      text += hex;
    }
  }
  return text + "\"";
}

// "SOURCE: line 4: 'a' is not a capital letter": where the task input
// breaks the checker's reading rules, and how.
std::string DescribeFault(const matchchk::TaskInputFault& fault, const std::string& source) {
  using Kind = matchchk::TaskInputFault::Kind;
  const std::string line = source + ": line " + std::to_string(fault.Line) + ": ";
  switch (fault.Cause) {
    case Kind::kIo:
      return source + ": " + platform::DescribeError(fault.Status);
    case Kind::kNumber:
      if (IsNumberTooLarge(fault.Token))
        return line + fault.Token + " does not fit in 32 bits";
      return line + Quoted(fault.Token) + " is not a number";
    case Kind::kCount:
      return line + "count " + std::to_string(fault.Count) + ", a collection holds 0 to " +
             std::to_string(matchchk::kMaxStrings) + " strings";
    case Kind::kLetter:
      return line + solver_cli::Shown(fault.Byte) + " is not a capital letter";
    case Kind::kNone:
    case Kind::kMemory:
      break;
  }
  return "";
}

}  // namespace

int RunMatchSolve(const SolveChannels& channels) {
  KeptReport reader_report;
  matchchk::TextIo reader_io(channels.files, reader_report, channels.line_ends);
  matchchk::Collection collection1;
  matchchk::Collection collection2;
  matchchk::TaskInputFault fault;
  if (!matchchk::ReadTaskInput(reader_io, channels.heap, matchchk::kInputFileName, collection1,
                               collection2, &fault)) {
    const std::string message = fault.Cause == matchchk::TaskInputFault::Kind::kMemory
                                    ? reader_report.text()
                                    : DescribeFault(fault, channels.source) + "\n";
    platform::WriteText(channels.messages, message);
    return solver_cli::kInputRefused;
  }

  matchchk::TextIo io(channels.files, channels.messages);
  std::int32_t optimum = 0;
  matchchk::Representation representation1;
  matchchk::Representation representation2;
  if (!matchchk::SolveTask(io, channels.heap,
                           {collection1, collection2, optimum, representation1, representation2})) {
    return solver_cli::kNoAnswer;
  }

  // One write, so that a failure never leaves half an answer behind.
  const std::string text =
      FormatAnswer(collection1, collection2, optimum, representation1, representation2);
  if (platform::WriteText(channels.answer, text) != 0) {
    io.WriteLine("ERROR: Cannot write the answer!");
    return solver_cli::kNoAnswer;
  }
  return solver_cli::kSuccess;
}

}  // namespace matchsolve
