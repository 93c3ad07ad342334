#pragma once

#include "judgeadapt/task.h"

namespace judgeadapt {

extern const TaskRules kMatchTask;

}  // namespace judgeadapt
