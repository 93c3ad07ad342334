#pragma once

#include <string>
#include <string_view>

namespace judgeadapt {

struct Verdict {
  enum class Kind { kAccepted, kWrongAnswer, kJudgeError };
  Kind kind;
  std::string reason;  // for a judge error: one line saying what went wrong
};

std::string_view KindName(Verdict::Kind kind);

}  // namespace judgeadapt
