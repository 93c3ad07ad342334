#pragma once

// coverchk as the adapter runs it: its files, its run and what its exit
// codes mean.

#include "judgeadapt/task.h"

namespace judgeadapt {

extern const TaskRules kCoverTask;

}  // namespace judgeadapt
