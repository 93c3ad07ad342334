/*
 * Looks up protocols and tasks by linear search over the two tables of the generated list; the
 * first match wins, and an unknown name gives nullptr.
 */
#include "judgeadapt/registry.h"

// kProtocols and kTasks, written from registry.list.
#include "judgeadapt/registry_list.h"

namespace judgeadapt {

// The span only views the table, so callers copy no rows.
Span<const ProtocolRules* const> Protocols() {
  return kProtocols;
}

Span<const TaskRules* const> Tasks() {
  return kTasks;
}

const ProtocolRules* FindProtocol(std::string_view name) {
  for (const ProtocolRules* rules : kProtocols) {
    if (rules->name == name)
      return rules;
  }
  return nullptr;
}

const TaskRules* TaskFromCheckerPath(std::string_view path) {
  // Only the base name counts: "/x/coverchk" and "coverchk" find the same task.
  std::string_view name = BaseName(path);
  for (const TaskRules* task : kTasks) {
    if (task->checker == name)
      return task;
  }
  return nullptr;
}

const TaskRules* TaskFromName(std::string_view name) {
  for (const TaskRules* task : kTasks) {
    if (task->name == name)
      return task;
  }
  return nullptr;
}

}  // namespace judgeadapt
