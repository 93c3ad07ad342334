#pragma once

#include <string>
#include <string_view>

#include "platform/file_view.h"
#include "platform/line_ends.h"
#include "platform/output.h"

namespace solver_cli {

// The exit codes of every reference-answer tool. What each means is said
// once, in the table from which every tool's help lists them.
enum ExitCode : int {
  kSuccess = 0,  // also after the help or the version
  kInputRefused = 1,
  kUsage = 2,
  kNoAnswer = 3,
};

// A reference-answer tool: its name, the checker's name for its input, its
// help and the solver it runs.
struct Tool {
  std::string_view name;        // "matchsolve"
  std::string_view input_name;  // "match.in"
  std::string_view help;  // the --help text but its exit codes; its first line is the usage line
  // What bad input and no answer are for this tool, in the help's list of
  // exit codes; each line after the first is indented there.
  std::string_view bad_input;
  std::string_view no_answer;
  // Reads the input through `files`, named `source` in messages, under the
  // line-end rule `line_ends`, and writes the answer to `answer` at once or
  // not at all. Gives the exit code.
  int (*solve)(platform::FileView& files, const std::string& source, platform::LineEnds line_ends,
               platform::Output& messages, platform::Output& answer);
};

// The whole of a tool's main. The command line, in any order: at most one
// input, a path or "-" (standard input, also when none is given);
// "--line-ends dos|keep" (or "--line-ends=..."), dos by default; "--help"
// and "--version", which win at once. Any other argument that begins with
// '-' is a usage error; "./-name" reaches a file whose name begins with '-'.
// Then the input is opened (a path that cannot be opened gives
// "PATH: CAUSE"), and the solver runs under the line-end rule asked for.
int RunTool(const Tool& tool, int argc, char** argv);

// The whole --help text of `tool`: its help, then its exit codes.
std::string HelpText(const Tool& tool);

// A byte as the tools' messages show it: 'a', a space, a tab, an LF, byte 0x80.
std::string Shown(int byte);

}  // namespace solver_cli
