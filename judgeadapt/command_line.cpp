#include "judgeadapt/command_line.h"

#include <charconv>
#include <optional>

namespace judgeadapt {
namespace {

constexpr int kMaxTimeoutSeconds = 86400;

std::optional<int> ParseSeconds(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1 ||
      value > kMaxTimeoutSeconds)
    return std::nullopt;
  return value;
}

// A usage error found before PROTOCOL was reached still ends with the
// judge-error code of the protocol the judge meant, if one is named.
int JudgeErrorCodeFor(std::span<const std::string_view> args) {
  for (std::string_view arg : args) {
    if (std::optional<Protocol> protocol = ProtocolFromName(arg))
      return ExitCodesOf(*protocol).judge_error;
  }
  return kUnknownProtocolExitCode;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> args) {
  Invocation invocation{};
  std::optional<Task> forced_task;
  auto fail = [&](std::string message) -> CommandLine {
    return UsageError{std::move(message), JudgeErrorCodeFor(args)};
  };

  std::size_t i = 0;
  for (; i < args.size() && args[i].starts_with("-"); ++i) {
    std::string_view arg = args[i];
    if (arg == "--help" || arg == "-h")
      return HelpRequest{};
    if (arg == "--") {
      ++i;
      break;
    }
    std::string_view name = arg;
    std::optional<std::string_view> value;
    if (std::size_t equals = arg.find('='); equals != std::string_view::npos) {
      name = arg.substr(0, equals);
      value = arg.substr(equals + 1);
    }
    if (name != "--timeout" && name != "--task" && name != "--line-ends")
      return fail("unknown option " + std::string(arg));
    if (!value) {
      if (i + 1 == args.size())
        return fail("option " + std::string(name) + " needs a value");
      value = args[++i];
    }
    if (name == "--timeout") {
      std::optional<int> seconds = ParseSeconds(*value);
      if (!seconds)
        return fail("--timeout wants whole seconds from 1 to " +
                    std::to_string(kMaxTimeoutSeconds) + ", got \"" + std::string(*value) + "\"");
      invocation.timeout_seconds = *seconds;
    } else if (name == "--task") {
      forced_task = TaskFromName(*value);
      if (!forced_task)
        return fail("--task wants cover or match, got \"" + std::string(*value) + "\"");
    } else {
      std::optional<LineEnds> line_ends = LineEndsFromName(*value);
      if (!line_ends)
        return fail("--line-ends wants dos or keep, got \"" + std::string(*value) + "\"");
      invocation.line_ends = *line_ends;
    }
  }

  if (i == args.size())
    return fail("PROTOCOL is missing");
  std::optional<Protocol> protocol = ProtocolFromName(args[i]);
  if (!protocol)
    return UsageError{
        "unknown PROTOCOL \"" + std::string(args[i]) + "\" (kattis, testlib, ejudge or cms)",
        kUnknownProtocolExitCode};
  invocation.protocol = *protocol;
  int judge_error = ExitCodesOf(*protocol).judge_error;
  if (++i == args.size() || args[i].empty())
    return UsageError{"CHECKER is missing", judge_error};
  invocation.checker = args[i];

  std::optional<Task> task = forced_task ? forced_task : TaskFromCheckerPath(invocation.checker);
  if (!task)
    return UsageError{"cannot tell the task from the checker's file name \"" + invocation.checker +
                          "\" (not coverchk or matchchk); give --task cover|match",
                      judge_error};
  invocation.task = *task;

  Result<JudgeFiles> files = ParseJudgeFiles(*protocol, args.subspan(i + 1));
  if (!files.ok())
    return UsageError{files.error().message, judge_error};
  invocation.files = std::move(files.value());
  return invocation;
}

}  // namespace judgeadapt
