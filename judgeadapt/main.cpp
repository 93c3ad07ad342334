#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <variant>
#include <vector>

#include "judgeadapt/command_line.h"
#include "judgeadapt/delivery.h"
#include "judgeadapt/help.h"
#include "judgeadapt/run.h"
#include "platform/standard_streams.h"
#include "platform/version.h"

namespace {

// Puts /dev/null on any of descriptors 0 to 2 the judge left closed, so
// that no file opened later lands on them and takes a message meant for
// standard output or error.
void OpenMissingStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) < 0 && errno == EBADF) {
      // open() takes the lowest free descriptor, which is this one.
      if (open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY) != fd)
        return;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  OpenMissingStandardDescriptors();
  // A judge that stops reading must not cost the exit code.
  platform::IgnoreBrokenPipe();
  std::vector<std::string_view> args(argv + 1, argv + argc);
  judgeadapt::CommandLine command_line = judgeadapt::ParseCommandLine(args);
  if (std::holds_alternative<judgeadapt::HelpRequest>(command_line))
    return judgeadapt::ToStandardOutput(judgeadapt::HelpText()).ok() ? 0 : 1;
  if (std::holds_alternative<judgeadapt::VersionRequest>(command_line))
    return judgeadapt::ToStandardOutput("judgeadapt " + std::string(platform::kVersion) + "\n").ok()
               ? 0
               : 1;
  if (const auto* usage = std::get_if<judgeadapt::UsageError>(&command_line)) {
    judgeadapt::ToStandardError(judgeadapt::UsageLine() + "judgeadapt: " + usage->message + "\n");
    return usage->exit_code;
  }
  const auto& request = std::get<judgeadapt::RunRequest>(command_line);
  return judgeadapt::RunAdapted(*request.protocol, *request.task, request.files,
                                {request.line_ends, "judgeadapt"});
}
