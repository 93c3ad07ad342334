#pragma once

#include <optional>
#include <string_view>

namespace judgeadapt {

enum class Task { kCover, kMatch };

// The task a checker binary checks, told by its file name ("coverchk" or
// "matchchk"); nullopt for any other name.
std::optional<Task> TaskFromCheckerPath(std::string_view path);

std::optional<Task> TaskFromName(std::string_view name);

// The fixed names under which the checker looks for its two files.
struct TaskFiles {
  const char* input;
  const char* output;
};

TaskFiles FilesOf(Task task);

const char* CheckerName(Task task);

}  // namespace judgeadapt
