/*
 * Turns the arguments into a run request, a request for help or version, or a usage error that
 * carries its exit code. The order is fixed: own options, PROTOCOL, CHECKER, then the arguments
 * that the protocol's own rules parse. Until PROTOCOL is known, errors take their code from a
 * search through the arguments; afterwards they use the code of the protocol found.
 */
#include "judgeadapt/command_line.h"

#include <optional>

#include "judgeadapt/registry.h"

namespace judgeadapt {
namespace {

// A usage error found before PROTOCOL was reached still ends with the
// judge-error code of the protocol the judge meant, if one is named.
int JudgeErrorCodeFor(Span<const std::string_view> args) {
  // Looks at each argument in turn, even an option's value, and the first that names a protocol
  // decides.
  for (std::string_view arg : args) {
    if (const ProtocolRules* protocol = FindProtocol(arg))
      return protocol->codes.judge_error;
  }
  return kUnknownProtocolExitCode;
}

// One of judgeadapt's own options, which stand before PROTOCOL.
bool IsOwnOption(std::string_view arg) {
  // Without a "=" find gives npos and substr keeps the whole argument; "--task=cover" gives
  // "--task".
  std::string_view name = arg.substr(0, arg.find('='));
  return name == "--task" || name == "--line-ends" || name == "--team-message";
}

}  // namespace

CommandLine ParseCommandLine(Span<const std::string_view> args) {
  RunRequest request{};
  const TaskRules* forced_task = nullptr;
  bool team_message = false;
  auto fail = [&](std::string message) -> CommandLine {
    return UsageError{std::move(message), JudgeErrorCodeFor(args)};
  };

  std::size_t i = 0;
  // An empty argument does not start with "-", so it ends the options and is taken as PROTOCOL.
  // When an option is repeated, the last value counts.
  for (; i < args.size() && args[i].substr(0, 1) == "-"; ++i) {
    std::string_view arg = args[i];
    if (arg == "--help" || arg == "-h")
      return HelpRequest{};
    if (arg == "--version")
      return VersionRequest{};
    // Skips the "--" itself, so that i stands on PROTOCOL as it does when the loop ends by itself.
    if (arg == "--") {
      ++i;
      break;
    }
    if (arg == "--team-message") {
      team_message = true;
      continue;
    }
    std::string_view name = arg;
    // Kept apart from an empty string: "--task=" has an empty value, which is then refused by
    // name, while "--task" takes the next argument.
    std::optional<std::string_view> value;
    if (std::size_t equals = arg.find('='); equals != std::string_view::npos) {
      name = arg.substr(0, equals);
      value = arg.substr(equals + 1);
    }
    if (name != "--task" && name != "--line-ends")
      return fail("unknown option " + std::string(arg));
    if (!value) {
      if (i + 1 == args.size())
        return fail("option " + std::string(name) + " needs a value");
      // Takes the next argument whatever it looks like, and moves i past it so that it is not read
      // as an option.
      value = args[++i];
    }
    if (name == "--task") {
      forced_task = TaskFromName(*value);
      if (!forced_task)
        return fail("--task wants cover or match, got \"" + std::string(*value) + "\"");
    } else {
      platform::LineEndsValue line_ends = platform::ParseLineEnds(*value);
      if (!line_ends.rule)
        return fail(line_ends.problem);
      request.line_ends = *line_ends.rule;
    }
  }

  if (i == args.size())
    return fail("PROTOCOL is missing");
  const ProtocolRules* protocol = FindProtocol(args[i]);
  if (protocol == nullptr) {
    std::string names;
    for (const ProtocolRules* rules : Protocols())
      names += (names.empty() ? "" : ", ") + std::string(rules->name);
    return UsageError{"unknown PROTOCOL \"" + std::string(args[i]) + "\" (" + names + ")",
                      kUnknownProtocolExitCode};
  }
  request.protocol = protocol;
  int judge_error = protocol->codes.judge_error;
  // Searches all that follows, the judge's own arguments included, so a misplaced option is
  // reported and not taken for a file or checker.
  for (std::string_view later : args.subspan(i + 1)) {
    if (IsOwnOption(later))
      return UsageError{std::string(later.substr(0, later.find('='))) + " stands after PROTOCOL " +
                            std::string(protocol->name) + ": options go before PROTOCOL",
                        judge_error};
  }
  // Moves i from PROTOCOL to CHECKER, on which the later subspan(i + 1) depends.
  if (++i == args.size() || args[i].empty())
    return UsageError{"CHECKER is missing", judge_error};
  std::string_view checker = args[i];
  // With --task given, the checker's file name is not consulted and may be anything.
  request.task = forced_task != nullptr ? forced_task : TaskFromCheckerPath(checker);
  if (request.task == nullptr)
    return UsageError{"cannot tell the task from the checker's file name \"" +
                          std::string(checker) +
                          "\" (not coverchk or matchchk); give --task cover|match",
                      judge_error};

  Result<JudgeFiles> files = ParseJudgeFiles(*protocol, args.subspan(i + 1));
  if (!files.ok())
    return UsageError{files.error().message, judge_error};
  request.files = std::move(files.value());
  // Either source can turn the team message on, and neither can turn it off for the other.
  request.files.team_message = request.files.team_message || team_message;
  return request;
}

}  // namespace judgeadapt
