#pragma once

// matchchk as the adapter runs it: its files, its run and what its exit
// codes and last lines mean.

#include "judgeadapt/task.h"

namespace judgeadapt {

extern const TaskRules kMatchTask;

}  // namespace judgeadapt
