/*
 * Puts the usage line and the --help text together as strings. HelpText starts with the usage line
 * and the introduction, walks Protocols() for a block each, and ends with the verdict table made
 * from Tasks() and the options. Names in braces in the text constants are placeholders, filled
 * from the task rows or from matchchk's constant when the text is built.
 */
#include "judgeadapt/help.h"

#include <string_view>

#include "judgeadapt/jury.h"
#include "judgeadapt/registry.h"
#include "judgeadapt/report.h"
#include "matchchk/matchchk.h"

namespace judgeadapt {
namespace {

constexpr const char* kSynopsis =
    "judgeadapt [--task cover|match] [--line-ends dos|keep] [--team-message] PROTOCOL CHECKER "
    "ARGS...";

// The raw string opens with a line end, which leaves a blank line under the usage line. {inputs}
// and {outputs} must stay spelt as Introduction() looks them up.
constexpr const char* kIntroduction = R"(
Runs coverchk or matchchk under a judge's checker protocol, inside this
process. CHECKER names the checker; its file name, coverchk or matchchk,
tells the task. Options come before PROTOCOL.

The checker reads the input as {inputs} and the contestant's
output as {outputs} straight from the files the judge names
(or standard input), through the line-end rule below; nothing is copied and
no file is written but the protocol's own message places. A file named that
is not a regular file is refused at once: only standard input may be a pipe.

PROTOCOL and ARGS:
)";

constexpr const char* kOptions = R"(
Options:
  --task cover|match   the task, whatever the checker's file name
  --line-ends dos      (default) every LF that does not follow a CR reaches
                       the checker as CR LF; no other byte changes
  --line-ends keep     both files reach the checker byte for byte
  --team-message       a line for the team too, where the protocol has a
                       place for it: the kind of fault and its place in
                       the team's output, never a byte of any file
  --help               this text
  --version            the version

Why dos is the default: the checkers read files as the system they were
written for held them, where a program writing a line end in text mode wrote
CR LF and the judges wrote "{match input}" the same way. Programs built on Linux
write LF alone, which matchchk rightly rejects ("ERROR: Wrong length of
shortest string!"), and an LF-only "{match input}" reads as empty strings. Use
keep only when the files already hold CR LF line ends or when bare LF bytes
must reach the checker as they are.

A usage error prints the usage line and the error on standard error and
exits with the judge-error code of the protocol named, or 3 when no
protocol is named.
)";

// Where the synopsis of a protocol begins, after its name, and where the
// lines about it begin.
constexpr std::size_t kNameColumn = 9;
// 2 + 9 = 11 spaces, for the two before a protocol's name and the name's own column, so that these
// lines start right under the synopsis.
const std::string kIndent(2 + kNameColumn, ' ');

std::string Indented(std::string_view lines) {
  std::string text;
  while (!lines.empty()) {
    std::size_t end = lines.find('\n');
    text += kIndent;
    text += lines.substr(0, end == std::string_view::npos ? lines.size() : end + 1);
    // npos + 1 wraps to 0, so without the test a last line lacking its LF would remove nothing and
    // the loop would never end. "a\nb" is taken as "a\n", then "b".
    lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
  }
  return text;
}

// The tasks' names of one of their files, quoted: "a" or "b".
std::string FileNames(std::string_view TaskRules::*file) {
  // The member pointer picks the field that is listed. While this string is empty the next name is
  // the first and opens with a bare quote; later names bring " or " with them.
  std::string names;
  for (const TaskRules* task : Tasks())
    names += (names.empty() ? "\"" : " or \"") + std::string(task->*file) + "\"";
  return names;
}

std::string Introduction() {
  return Filled(Filled(kIntroduction, "{inputs}", FileNames(&TaskRules::input)), "{outputs}",
                FileNames(&TaskRules::output));
}

// Where the options' text says why the default is dos, it names matchchk's
// input.
std::string Options() {
  return Filled(kOptions, "{match input}", matchchk::kInputFileName);
}

std::string ExitCodeLine(const ExitCodes& codes) {
  // These are the fields ExitCodes::Of chooses from, so a code changed in a protocol's row changes
  // here too.
  return kIndent + "Exit " + std::to_string(codes.accepted) + " accepted, " +
         std::to_string(codes.wrong_answer) + " wrong answer, " +
         std::to_string(codes.judge_error) + " judge error.\n";
}

std::string VerdictLines() {
  std::string text =
      "\nOnly the input and the contestant's output are read: both checkers solve or\n"
      "validate the task themselves, so answer, info and tgz files are never opened.\n"
      "\nVerdicts:\n";
  for (const TaskRules* task : Tasks()) {
    for (const ExitMeaning& meaning : task->exits) {
      text += "  " + std::string(task->checker) + " exit " + std::to_string(meaning.code);
      // A row with no last line is told by its exit code alone.
      if (!meaning.last_line.empty())
        text += ", last line \"" + std::string(meaning.last_line) + "\"";
      text += ": " + std::string(KindName(meaning.kind)) + "\n";
    }
    text += "  " + std::string(task->checker) + ", any other ending: judge error\n";
  }
  return text +
         "\nThe message opens, unless the answer is accepted, with the jury line: the\n"
         "verdict, the file, the place and the cause, in at most " +
         std::to_string(kJuryLineLimit) +
         " bytes of printable\n"
         "ASCII, a few lines that show the fault after it. The checker's report\n"
         "follows with its CR LF line ends made LF, cut at " +
         std::to_string(kReportLimit / 1024) +
         " KiB; a judge error\n"
         "adds a line \"judgeadapt: REASON\".\n";
}

}  // namespace

std::string UsageLine() {
  return std::string("usage: ") + kSynopsis + "\n";
}

std::string HelpText() {
  std::string text = UsageLine() + Introduction();
  for (const ProtocolRules* rules : Protocols()) {
    std::string name(rules->name);
    // Pads the name to 9 columns: a name of 5 letters gets 4 spaces. A longer name than 9 would
    // make the unsigned subtraction wrap and the string constructor throw, so kNameColumn must
    // grow with the longest name; at exactly 9, name and synopsis would touch.
    text += "  " + name + std::string(kNameColumn - name.size(), ' ') + rules->synopsis + "\n" +
            Indented(rules->help) + ExitCodeLine(rules->codes);
  }
  return text + VerdictLines() + Options();
}

}  // namespace judgeadapt
