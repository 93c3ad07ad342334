#include <unistd.h>

#include <string_view>
#include <vector>

#include "matchsolve/arguments.h"
#include "matchsolve/input_files.h"
#include "matchsolve/solve.h"
#include "platform/heap.h"
#include "platform/descriptor_output.h"
#include "platform/standard_streams.h"

int main(int argc, char** argv) {
  platform::IgnoreBrokenPipe();
  platform::DescriptorOutput answer(STDOUT_FILENO);
  platform::DescriptorOutput messages(STDERR_FILENO);
  const matchsolve::Invocation invocation =
      matchsolve::ParseArguments(std::vector<std::string_view>(argv + 1, argv + argc));
  switch (invocation.kind) {
    case matchsolve::Invocation::Kind::kHelp:
      platform::WriteText(answer, matchsolve::HelpText());
      return matchsolve::kSuccess;
    case matchsolve::Invocation::Kind::kUsageError:
      platform::WriteText(messages, matchsolve::UsageLine());
      return matchsolve::kUsage;
    case matchsolve::Invocation::Kind::kSolve:
      break;
  }
  matchsolve::InputFiles files(invocation.path);
  platform::Heap heap;
  return matchsolve::RunMatchSolve({files, messages, answer, heap});
}
