#pragma once

namespace judgeadapt {

const char* UsageLine();
const char* HelpText();

}  // namespace judgeadapt
