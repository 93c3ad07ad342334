#include "judgeadapt/registry.h"

#include "judgeadapt/protocols/cms.h"
#include "judgeadapt/protocols/ejudge.h"
#include "judgeadapt/protocols/kattis.h"
#include "judgeadapt/protocols/testlib.h"
#include "judgeadapt/tasks/cover.h"
#include "judgeadapt/tasks/match.h"

namespace judgeadapt {
namespace {

constexpr const ProtocolRules* kProtocols[] = {&kKattisProtocol, &kTestlibProtocol,
                                               &kEjudgeProtocol, &kCmsProtocol};
constexpr const TaskRules* kTasks[] = {&kCoverTask, &kMatchTask};

}  // namespace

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
