#pragma once

#include "judgeadapt/protocol.h"

namespace judgeadapt {

// ejudge's checker protocol, with or without use_corr, use_info, use_tgz.
extern const ProtocolRules kEjudgeProtocol;

}  // namespace judgeadapt
