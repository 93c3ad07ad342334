/*
 * Sorts the command line into an Invocation, deciding by the number of arguments first and their
 * text second, and holds the usage and help texts.
 */
#include "matchsolve/arguments.h"

namespace matchsolve {

Invocation ParseArguments(const std::vector<std::string_view>& args) {
  if (args.empty())
    return {};
  // Tested before any text is looked at, so "--help" beside another argument is a usage error too.
  if (args.size() > 1)
    return {Invocation::Kind::kUsageError, std::nullopt};
  const std::string_view arg = args[0];
  if (arg == "--help")
    return {Invocation::Kind::kHelp, std::nullopt};
  // Without this case "-" would slip past the option test below, which wants more than one
  // character, and be taken as a path.
  if (arg == "-")
    return {};
  if (arg.size() > 1 && arg[0] == '-')
    return {Invocation::Kind::kUsageError, std::nullopt};
  return {Invocation::Kind::kSolve, std::string(arg)};
}

std::string_view UsageLine() {
  return "usage: matchsolve [FILE]   (FILE: a match.in; standard input when absent or -)\n";
}

std::string_view HelpText() {
  return "usage: matchsolve [FILE]\n"
         "\n"
         "Reads a match.in (FILE, or standard input when FILE is absent or -) under\n"
         "the reading rules of matchchk and writes the optimal answer, as matchchk\n"
         "expects it in MATCH.OUT, to standard output with CR LF line ends: the\n"
         "length and, unless it is 0, one representation in each collection.\n"
         "\n"
         "Exit codes:\n"
         "  0  answer written\n"
         "  1  bad input: matchchk's own ERROR line on standard error\n"
         "  2  usage error\n"
         "  3  no answer: the solver gave up or standard output refused it\n";
}

}  // namespace matchsolve
