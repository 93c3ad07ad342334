/*
 * Turns a command line into one Invocation and acts on it: help, version and usage errors are
 * answered here, while a solve request opens the input and passes it to the tool's own solver.
 * Parsing writes nothing; it returns a value, and RunTool does the output. Answers, help and
 * version go to standard output, complaints to standard error. The solver's return value becomes
 * the exit code, and the help text lists those codes from a single table.
 */
#include "solver_cli/solver_cli.h"

#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/descriptor_output.h"
#include "platform/line_ends.h"
#include "platform/standard_streams.h"
#include "platform/version.h"

namespace solver_cli {
namespace {

constexpr std::string_view kLineEndsOption = "--line-ends";

// The exit codes as every tool's help lists them; `detail`, when given, is
// the tool's own account, after the meaning.
struct ExitCodeRow {
  ExitCode code;
  std::string_view meaning;
  // A member pointer lets one constant table serve every tool: HelpText applies it to the Tool it
  // is given. With nullptr the meaning stands alone.
  std::string_view Tool::*detail;
};

constexpr ExitCodeRow kExitCodes[] = {
    {kSuccess, "answer written", nullptr},
    {kInputRefused, "bad input: ", &Tool::bad_input},
    {kUsage, "usage error: what is wrong and the usage line on standard error", nullptr},
    {kNoAnswer, "no answer: ", &Tool::no_answer},
};

// Where a meaning begins in the list, and so where its further lines do.
constexpr std::size_t kMeaningColumn = 5;

// What the command line asks for.
struct Invocation {
  enum class Kind { kSolve, kHelp, kVersion, kUsageError };
  Kind kind = Kind::kSolve;
  std::optional<std::string> path;  // none: standard input
  platform::LineEnds line_ends = platform::LineEnds::kDos;
  std::string problem;  // kUsageError: what is wrong
};

// Starts from a fresh Invocation, so any path or line-end rule parsed before "--help" or an error
// is dropped.
Invocation Only(Invocation::Kind kind, std::string problem = "") {
  Invocation invocation;
  invocation.kind = kind;
  invocation.problem = std::move(problem);
  return invocation;
}

Invocation UsageError(std::string problem) {
  return Only(Invocation::Kind::kUsageError, std::move(problem));
}

void WriteLine(platform::Output& output, const std::string& line) {
  platform::WriteText(output, line + "\n");
}

// `args` without the program name.
Invocation ParseArguments(const std::vector<std::string_view>& args) {
  Invocation invocation;
  bool input_given = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--help")
      return Only(Invocation::Kind::kHelp);
    if (arg == "--version")
      return Only(Invocation::Kind::kVersion);
    // The name must be followed by nothing or '='. Otherwise "--line-endsx" would pass as this
    // option instead of being reported as unknown.
    if (arg.starts_with(kLineEndsOption) &&
        (arg.size() == kLineEndsOption.size() || arg[kLineEndsOption.size()] == '=')) {
      std::string_view value;
      if (arg.size() > kLineEndsOption.size()) {
        // The 1 steps over '='. "--line-ends=" therefore hands an empty value to ParseLineEnds.
        value = arg.substr(kLineEndsOption.size() + 1);
      } else if (i + 1 < args.size()) {
        // Takes the next argument whatever it looks like, so "--line-ends --help" tries "--help"
        // as the value. Advancing i keeps the loop from reading it again as an input.
        value = args[++i];
      } else {
        return UsageError("--line-ends needs a value, dos or keep");
      }
      const platform::LineEndsValue line_ends = platform::ParseLineEnds(value);
      if (!line_ends.rule)
        return UsageError(line_ends.problem);
      invocation.line_ends = *line_ends.rule;
      continue;
    }
    // The length test lets a lone "-" through to be counted as an input.
    if (arg.size() > 1 && arg[0] == '-')
      return UsageError("unknown option " + std::string(arg));
    if (input_given)
      return UsageError("one input at most, got a second: " + std::string(arg));
    // Kept apart from path, which stays empty for "-": without this flag "- a.txt" would pass as a
    // single input.
    input_given = true;
    if (arg != "-")
      invocation.path = std::string(arg);
  }
  return invocation;
}

}  // namespace

int RunTool(const Tool& tool, int argc, char** argv) {
  platform::IgnoreBrokenPipe();
  platform::DescriptorOutput answer(STDOUT_FILENO);
  platform::DescriptorOutput messages(STDERR_FILENO);
  const Invocation invocation =
      ParseArguments(std::vector<std::string_view>(argv + 1, argv + argc));
  switch (invocation.kind) {
    case Invocation::Kind::kHelp:
      platform::WriteText(answer, HelpText(tool));
      return kSuccess;
    case Invocation::Kind::kVersion:
      WriteLine(answer, std::string(tool.name) + " " + std::string(platform::kVersion));
      return kSuccess;
    case Invocation::Kind::kUsageError:
      WriteLine(messages, std::string(tool.name) + ": " + invocation.problem);
      // Only the first line of the help is shown. A help text without a newline is shown whole,
      // because find then gives npos.
      WriteLine(messages, std::string(tool.help.substr(0, tool.help.find('\n'))));
      return kUsage;
    case Invocation::Kind::kSolve:
      break;
  }
  const std::string source = invocation.path.value_or("standard input");
  platform::FileView files;
  // An input that cannot be opened ends with the code for bad input, not the one for a usage
  // error.
  if (int error = files.Serve(tool.input_name, invocation.path); error != 0) {
    WriteLine(messages, source + ": " + platform::DescribeError(error));
    return kInputRefused;
  }
  return tool.solve(files, source, invocation.line_ends, messages, answer);
}

std::string HelpText(const Tool& tool) {
  std::string text = std::string(tool.help) + "\nExit codes:\n";
  const std::string indent(kMeaningColumn, ' ');
  for (const ExitCodeRow& row : kExitCodes) {
    std::string code = std::to_string(row.code);
    // Two spaces, the code and the padding fill the column: for code 1 that is 2 + 1 + 2 = 5. A
    // code may have three digits at most, as the unsigned subtraction would wrap beyond that.
    text += "  " + code + std::string(kMeaningColumn - 2 - code.size(), ' ');
    text += row.meaning;
    if (row.detail != nullptr) {
      // The indent goes in after each newline, so further lines of a detail start under the
      // meaning.
      for (char c : tool.*row.detail)
        text += c == '\n' ? "\n" + indent : std::string(1, c);
    }
    text += "\n";
  }
  return text;
}

std::string Shown(int byte) {
  switch (byte) {
    case ' ':
      return "a space";
    case '\t':
      return "a tab";
    case '\n':
      return "an LF";
    default:
      break;
  }
  if (byte > ' ' && byte < 127)
    return std::string("'") + static_cast<char>(byte) + "'";
  // Room for the longest case: a negative value becomes eight hex digits with a 32-bit int, and 7
  // + 8 characters plus the terminator make 16.
  char hex[16];
  std::snprintf(hex, sizeof hex, "byte 0x%02X", static_cast<unsigned>(byte));
  return hex;
}

}  // namespace solver_cli
