#include "judgeadapt/help.h"

#include <string_view>

#include "judgeadapt/command_line.h"
#include "judgeadapt/protocol.h"

namespace judgeadapt {
namespace {

constexpr const char* kSynopsis =
    "judgeadapt [--timeout S] [--task cover|match] [--line-ends dos|keep] PROTOCOL CHECKER "
    "ARGS...";

constexpr const char* kIntroduction = R"(
Runs an unchanged coverchk or matchchk under a judge's checker protocol.
CHECKER is the path of the checker binary; its file name, coverchk or
matchchk, tells the task. Options come before PROTOCOL.

The adapter makes a private directory (mode 0700) under $TMPDIR (else /tmp)
or, when that cannot be made there (a sandbox that inherited a TMPDIR from
outside), in the current directory. It copies the input there as "lazy.in"
or "match.in" and the contestant's output as "lazy.out" or "MATCH.OUT",
runs the checker there with no arguments and standard input from
/dev/null, and removes the directory afterwards, also when the checker is
killed or the adapter is told to stop with SIGTERM, SIGINT, SIGHUP or
SIGQUIT.

PROTOCOL and ARGS:
)";

constexpr const char* kVerdicts = R"(
Only the input and the contestant's output are read: both checkers solve or
validate the task themselves, so answer, info and tgz files are never opened.

Verdicts:
  coverchk exit 1                                  accepted
  coverchk exit 102                                wrong answer
  coverchk exit 101 (bad lazy.in), 103             judge error
  matchchk exit 0, last line "RESULT: Solution ACCPETED!"   accepted
  matchchk exit 102                                wrong answer
  matchchk exit 101 (bad match.in, its own solver failed or
    proved wrong: the last line tells which), 103,
    0 with any other last line                     judge error
  any other exit code, a checker killed by a signal, or one
    running past the time limit                    judge error

The message is the checker's report with its CR LF line ends made LF, cut
at 64 KiB; a judge error adds a line "judgeadapt: REASON".

Options:
)";

constexpr const char* kRestOfOptions =
    R"(                       error. The default lies far below the time every
                       judge gives its checker (CMS 10 s, DOMjudge and
                       ejudge 30 s, Kattis 60 s), so that the adapter is
                       not killed before it reports; a checker run takes a
                       few milliseconds.
  --task cover|match   the task, whatever the checker's file name
  --line-ends dos      (default) write both files with CR LF line ends:
                       every LF that does not follow a CR becomes CR LF,
                       no other byte changes
  --line-ends keep     copy both files byte for byte
  --help               this text

Why dos is the default: the checkers read files as the system they were
written for held them, where a program writing a line end in text mode wrote
CR LF and the judges wrote "match.in" the same way. Programs built on Linux
write LF alone, which matchchk rightly rejects ("ERROR: Wrong length of
shortest string!"), and an LF-only "match.in" reads as empty strings. Use
keep only when the files already hold CR LF line ends or when bare LF bytes
must reach the checker as they are.

A usage error prints the usage line on standard error and exits with the
judge-error code of the protocol named, or 3 when no protocol is named.
)";

// Where the synopsis of a protocol begins, after its name, and where the
// lines about it begin.
constexpr std::size_t kNameColumn = 9;
const std::string kIndent(2 + kNameColumn, ' ');

std::string Indented(std::string_view lines) {
  std::string text;
  while (!lines.empty()) {
    std::size_t end = lines.find('\n');
    text += kIndent;
    text += lines.substr(0, end == std::string_view::npos ? lines.size() : end + 1);
    lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
  }
  return text;
}

std::string ExitCodeLine(const ExitCodes& codes) {
  return kIndent + "Exit " + std::to_string(codes.accepted) + " accepted, " +
         std::to_string(codes.wrong_answer) + " wrong answer, " +
         std::to_string(codes.judge_error) + " judge error.\n";
}

}  // namespace

std::string UsageLine() {
  return std::string("usage: ") + kSynopsis + "\n";
}

std::string HelpText() {
  std::string text = UsageLine() + kIntroduction;
  for (const ProtocolRules& rules : Protocols()) {
    std::string name(rules.name);
    text += "  " + name + std::string(kNameColumn - name.size(), ' ') + rules.synopsis + "\n" +
            Indented(rules.help) + ExitCodeLine(rules.codes);
  }
  return text + kVerdicts +
         "  --timeout S          kill the checker's process group after S whole\n"
         "                       seconds, 1 to " +
         std::to_string(kMaxTimeoutSeconds) + " (default " +
         std::to_string(kDefaultTimeoutSeconds) + "); that is a judge\n" + kRestOfOptions;
}

}  // namespace judgeadapt
