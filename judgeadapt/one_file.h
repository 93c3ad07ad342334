#pragma once

#include "judgeadapt/protocol.h"
#include "judgeadapt/task.h"

namespace judgeadapt {

// The whole program of a one-file checker: one task under one protocol,
// called by the judge with the protocol's arguments alone (no PROTOCOL or
// CHECKER), the line ends made CR LF as the checker reads. Returns the
// exit code.
int RunOneFileChecker(const ProtocolRules& protocol, const TaskRules& task, int argc, char** argv);

}  // namespace judgeadapt
