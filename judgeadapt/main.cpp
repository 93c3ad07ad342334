#include <unistd.h>

#include <string_view>
#include <variant>
#include <vector>

#include "judgeadapt/adapter.h"
#include "judgeadapt/command_line.h"
#include "judgeadapt/help.h"
#include "judgeadapt/io.h"
#include "platform/output.h"

int main(int argc, char** argv) {
  judgeadapt::OpenMissingStandardDescriptors();
  // A judge that stops reading must not cost the exit code; the checker
  // gets the default back.
  platform::IgnoreBrokenPipe();
  std::vector<std::string_view> args(argv + 1, argv + argc);
  judgeadapt::CommandLine command_line = judgeadapt::ParseCommandLine(args);
  if (std::holds_alternative<judgeadapt::HelpRequest>(command_line))
    return judgeadapt::WriteAll(STDOUT_FILENO, judgeadapt::HelpText(), "standard output").ok() ? 0
                                                                                               : 1;
  if (const auto* usage = std::get_if<judgeadapt::UsageError>(&command_line)) {
    std::string text = judgeadapt::UsageLine() + "judgeadapt: " + usage->message + "\n";
    (void)judgeadapt::WriteAll(STDERR_FILENO, text, "standard error");
    return usage->exit_code;
  }
  return judgeadapt::RunAdapter(std::get<judgeadapt::RunRequest>(command_line));
}
