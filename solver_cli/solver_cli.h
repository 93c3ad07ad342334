#pragma once

#include <string>
#include <string_view>

#include "platform/file_view.h"
#include "platform/line_ends.h"
#include "platform/output.h"

namespace solver_cli {

// The exit codes of every reference-answer tool.
enum ExitCode : int {
  kSuccess = 0,   // the answer written, or the help or version
  kBadInput = 1,  // the task input failed the checker's reading rules, or cannot be read
  kUsage = 2,
  kNoAnswer = 3,  // no answer the checker accepts, or standard output refused it
};

// A reference-answer tool: its name, the checker's name for its input, its
// help and the solver it runs.
struct Tool {
  std::string_view name;        // "matchsolve"
  std::string_view input_name;  // "match.in"
  std::string_view help;        // the --help text; its first line is the usage line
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

// A byte as the tools' messages show it: 'a', a space, a tab, an LF, byte 0x80.
std::string Shown(int byte);

}  // namespace solver_cli
