/*
 * Runs a checker whose protocol and task are fixed by the caller. The standard streams are set up
 * first, then a version request is answered, and otherwise ParseJudgeFiles turns the arguments
 * into files for RunAdapted. Arguments it refuses end in a usage message and the protocol's
 * judge-error code, before any checker runs.
 */
#include "judgeadapt/one_file.h"

#include <string>
#include <string_view>
#include <vector>

#include "judgeadapt/delivery.h"
#include "judgeadapt/run.h"
#include "platform/standard_streams.h"
#include "platform/version.h"

namespace judgeadapt {
namespace {

// The program's own name, for its messages: what the judge called it.
std::string ProgramName(int argc, char** argv, const TaskRules& task) {
  if (argc < 1 || argv[0] == nullptr || *argv[0] == '\0')
    return std::string(task.checker);
  return std::string(BaseName(argv[0]));
}

}  // namespace

int RunOneFileChecker(const ProtocolRules& protocol, const TaskRules& task, int argc, char** argv) {
  platform::UseBinaryStandardStreams();
  platform::IgnoreBrokenPipe();
  std::string program = ProgramName(argc, argv, task);
  // With an argc of 0 there is no program name to step over; adding 1 would put the start past the
  // end.
  std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  // Counts only as the sole argument; beside others it goes to ParseJudgeFiles as an ordinary
  // word.
  if (args.size() == 1 && args[0] == "--version") {
    std::string version = program + ": " + std::string(task.checker) + " under the " +
                          std::string(protocol.name) + " protocol, " +
                          std::string(platform::kVersion) + "\n";
    return ToStandardOutput(version).ok() ? 0 : 1;
  }
  Result<JudgeFiles> files = ParseJudgeFiles(protocol, args);
  if (!files.ok()) {
    ToStandardError("usage: " + program + " " + protocol.synopsis + "\n" + program + ": " +
                    files.error().message + "\n");
    return protocol.codes.judge_error;
  }
  return RunAdapted(protocol, task, files.value(), {platform::LineEnds::kDos, program});
}

}  // namespace judgeadapt
