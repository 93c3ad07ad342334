#pragma once

// judgeadapt's usage line and --help text, made from the protocols' and the
// tasks' own rows.

#include <string>

namespace judgeadapt {

std::string UsageLine();
std::string HelpText();

}  // namespace judgeadapt
