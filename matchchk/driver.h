#pragma once

// The run's driver: it reads both files, verifies, solves and compares, in
// the order of the report; matchchk.h is the door to it.

#include <cstdint>

#include "matchchk/answer_file.h"
#include "matchchk/matchchk.h"
#include "matchchk/types.h"
#include "platform/finding.h"

namespace matchchk {

// Everything one run produces. All fields start zero or empty.
struct CheckerState {
  Collection Collection1;
  Collection Collection2;
  std::int32_t ReportedLength = 0;
  Representation Answer1;
  Representation Answer2;
  AnswerReadOutcome AnswerOutcome = AnswerReadOutcome::kAccepted;
  Representation Tester1;
  Representation Tester2;
  std::int32_t TesterLength = 0;
  // When not null, the run tells here what it rejected and where, counting
  // lines and columns as it reads; the report stays as it is.
  platform::Finding* Finding = nullptr;
  // With a finding, where the two representation lines of the answer begin.
  platform::Place RepresentationStarts[2];
};

}  // namespace matchchk
