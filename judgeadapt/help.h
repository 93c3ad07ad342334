#pragma once

#include <string>

namespace judgeadapt {

std::string UsageLine();
std::string HelpText();

}  // namespace judgeadapt
