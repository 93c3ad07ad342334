#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace matchsolve {

// What the command line asks for.
struct Invocation {
  enum class Kind { kSolve, kHelp, kUsageError };
  Kind kind = Kind::kSolve;
  std::optional<std::string> path;  // none: standard input
};

// `args` without the program name: none or "-" reads standard input, one
// other argument is the input's path, "--help" asks for help. Any other
// option or a second argument is a usage error; "./-name" reaches a file
// whose name begins with '-'.
Invocation ParseArguments(const std::vector<std::string_view>& args);

// One line, for standard error after a usage error.
std::string_view UsageLine();

// The help text, for standard output.
std::string_view HelpText();

}  // namespace matchsolve
