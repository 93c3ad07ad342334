#include <string_view>
#include <vector>

#include "matchsolve/arguments.h"
#include "matchsolve/input_files.h"
#include "matchsolve/solve.h"
#include "matchsolve/standard_error.h"
#include "platform/heap.h"
#include "platform/output.h"

namespace {

void Put(platform::Output& output, std::string_view text) {
  output.Write(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

}  // namespace

int main(int argc, char** argv) {
  platform::IgnoreBrokenPipe();
  platform::StandardOutput answer;
  matchsolve::StandardError messages;
  const matchsolve::Invocation invocation =
      matchsolve::ParseArguments(std::vector<std::string_view>(argv + 1, argv + argc));
  switch (invocation.kind) {
    case matchsolve::Invocation::Kind::kHelp:
      Put(answer, matchsolve::HelpText());
      return 0;
    case matchsolve::Invocation::Kind::kUsageError:
      Put(messages, matchsolve::UsageLine());
      return matchsolve::kUsage;
    case matchsolve::Invocation::Kind::kSolve:
      break;
  }
  matchsolve::InputFiles files(invocation.path);
  platform::Heap heap;
  return matchsolve::RunMatchSolve({files, messages, answer, heap});
}
