#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "judgeadapt/span.h"
#include "judgeadapt/verdict.h"
#include "platform/files.h"
#include "platform/finding.h"
#include "platform/line_ends.h"
#include "platform/output.h"

namespace judgeadapt {

// What one exit code of a checker means. A row with a `last_line` holds
// only when the report ends with that line; the first row that holds
// decides. In `reason`, "{last}" stands for the report's last line,
// "{code}" for the row's code and "{input}" for the input file as the judge
// named it.
struct ExitMeaning {
  int code;
  std::string_view last_line;  // empty: any
  Verdict::Kind kind;
  std::string_view reason;  // for a judge error
};

// A checker as the adapter runs it, inside its own process.
struct TaskRules {
  std::string_view checker;  // the checker's program name, which names the task
  std::string_view name;     // for --task
  std::string_view input;    // the fixed names under which the checker
  std::string_view output;   // asks for its two files
  // Runs the check once over `files` read under `line_ends`, the report
  // into `report`, what it rejected into `finding`; the exit code the
  // checker's program would end with.
  int (*run)(platform::Files& files, platform::Output& report, platform::LineEnds line_ends,
             platform::Finding& finding);
  Span<const ExitMeaning> exits;
};

// `text` with every `mark` in it, such as "{last}", replaced by `value`;
// what `value` holds is not looked at again.
std::string Filled(std::string text, std::string_view mark, std::string_view value);

// The file name at the end of `path`, after its last '/' or '\\' (a judge
// on Windows gives either): the checker's or the program's own name.
std::string_view BaseName(std::string_view path);

// The verdict as the help names it: "accepted", "wrong answer" or "judge
// error".
std::string_view KindName(Verdict::Kind kind);

// How the checker's exit code and the last line of its report read as a
// verdict; `input` is the input file as the judge named it.
Verdict MapExit(const TaskRules& task, int code, std::string_view last_line,
                std::string_view input);

}  // namespace judgeadapt
