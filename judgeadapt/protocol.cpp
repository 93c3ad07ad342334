#include "judgeadapt/protocol.h"

#include <algorithm>

namespace judgeadapt {

std::optional<Protocol> ProtocolFromName(std::string_view name) {
  if (name == "kattis")
    return Protocol::kKattis;
  if (name == "testlib")
    return Protocol::kTestlib;
  if (name == "ejudge")
    return Protocol::kEjudge;
  if (name == "cms")
    return Protocol::kCms;
  return std::nullopt;
}

ExitCodes ExitCodesOf(Protocol protocol) {
  switch (protocol) {
    case Protocol::kKattis:
      return {42, 43, 1};
    case Protocol::kTestlib:
      return {0, 1, 3};
    case Protocol::kEjudge:
      return {0, 5, 6};
    case Protocol::kCms:
      return {0, 0, 1};
  }
  return {0, 0, 1};
}

const char* JudgeArgsSynopsis(Protocol protocol) {
  switch (protocol) {
    case Protocol::kKattis:
      return "input answer feedback_dir [ignored...] < contestant_output";
    case Protocol::kTestlib:
    case Protocol::kEjudge:
      return "input output answer [report]";
    case Protocol::kCms:
      return "input correct_output contestant_output";
  }
  return "";
}

Result<JudgeFiles> ParseJudgeFiles(Protocol protocol, std::span<const std::string_view> args) {
  auto wrong_count = [&]() -> Result<JudgeFiles> {
    return Error{"expected " + std::string(JudgeArgsSynopsis(protocol)) + " after CHECKER, got " +
                 std::to_string(args.size()) + " argument(s)"};
  };
  // Validator flags after kattis's three files are not file names.
  std::size_t file_count = protocol == Protocol::kKattis ? 3 : args.size();
  for (std::string_view arg : args.first(std::min(file_count, args.size()))) {
    if (arg.empty())
      return Error{"an empty file argument"};
  }
  JudgeFiles files;
  switch (protocol) {
    case Protocol::kKattis:
      // The package format may append the problem's validator flags; these
      // checkers take none.
      if (args.size() < 3)
        return wrong_count();
      files.input = args[0];
      files.feedback_dir = args[2];
      return files;
    case Protocol::kTestlib:
    case Protocol::kEjudge:
      if (args.size() != 3 && args.size() != 4)
        return wrong_count();
      files.input = args[0];
      files.output = args[1];
      if (args.size() == 4)
        files.report_file = args[3];
      return files;
    case Protocol::kCms:
      if (args.size() != 3)
        return wrong_count();
      files.input = args[0];
      files.output = args[2];
      return files;
  }
  return wrong_count();
}

}  // namespace judgeadapt
