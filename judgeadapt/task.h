#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "judgeadapt/verdict.h"
#include "platform/files.h"
#include "platform/finding.h"
#include "platform/output.h"

namespace judgeadapt {

// What one exit code of a checker means. A row with a `last_line` holds
// only when the report ends with that line; the first row that holds
// decides. In `reason`, "{last}" stands for the report's last line and
// "{input}" for the input file as the judge named it.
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
  const char* input;         // the fixed names under which the checker
  const char* output;        // asks for its two files
  // Runs the check once over `files`, the report into `report`, what it
  // rejected into `finding`; the exit code the checker's program would end
  // with.
  int (*run)(platform::Files& files, platform::Output& report, platform::Finding& finding);
  std::span<const ExitMeaning> exits;
};

// How the checker's exit code and the last line of its report read as a
// verdict; `input` is the input file as the judge named it.
Verdict MapExit(const TaskRules& task, int code, std::string_view last_line,
                std::string_view input);

}  // namespace judgeadapt
