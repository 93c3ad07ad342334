#include "judgeadapt/task.h"

namespace judgeadapt {

std::optional<Task> TaskFromCheckerPath(std::string_view path) {
  std::size_t slash = path.rfind('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  if (name == "coverchk")
    return Task::kCover;
  if (name == "matchchk")
    return Task::kMatch;
  return std::nullopt;
}

std::optional<Task> TaskFromName(std::string_view name) {
  if (name == "cover")
    return Task::kCover;
  if (name == "match")
    return Task::kMatch;
  return std::nullopt;
}

TaskFiles FilesOf(Task task) {
  // Upper case for the match answer: the checker asks for it by that name
  // and the directory here is case-sensitive.
  return task == Task::kCover ? TaskFiles{"lazy.in", "lazy.out"}
                              : TaskFiles{"match.in", "MATCH.OUT"};
}

const char* CheckerName(Task task) {
  return task == Task::kCover ? "coverchk" : "matchchk";
}

}  // namespace judgeadapt
