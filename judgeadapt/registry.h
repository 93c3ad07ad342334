#pragma once

#include <optional>
#include <string_view>

#include "judgeadapt/protocol.h"
#include "judgeadapt/span.h"
#include "judgeadapt/task.h"

namespace judgeadapt {

// Every protocol and every task the judgeadapt program serves.
Span<const ProtocolRules* const> Protocols();
Span<const TaskRules* const> Tasks();

const ProtocolRules* FindProtocol(std::string_view name);
// The task a checker checks, told by the base name of its path ("coverchk"
// or "matchchk").
const TaskRules* TaskFromCheckerPath(std::string_view path);
// The task for --task: "cover" or "match".
const TaskRules* TaskFromName(std::string_view name);

// When PROTOCOL itself is missing or unknown: a code that is no accepting
// or rejecting verdict under any of the protocols.
inline constexpr int kUnknownProtocolExitCode = 3;

}  // namespace judgeadapt
