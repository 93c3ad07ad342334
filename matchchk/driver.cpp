#include "matchchk/driver.h"

#include <string>

#include "matchchk/answer_file.h"
#include "matchchk/matchchk.h"
#include "matchchk/search/search.h"
#include "matchchk/task_input.h"
#include "matchchk/text_io.h"
#include "matchchk/verification.h"

namespace matchchk {
namespace {

void WriteValueLine(TextIo& io, std::string_view label, std::int32_t value) {
  io.WriteText(label);
  io.WriteInteger(value);
  io.EndOutputLine();
}

}  // namespace

int RunMatchCheck(const platform::Platform& platform, CheckerState& s,
                  platform::LineEnds line_ends) {
  TextIo io(platform.files, platform.output, line_ends);
  io.WriteLine(std::string(kSeparatorWidth, '-'));
  io.WriteLine(kReadingInputLine);
  // A broken input is the judge's fault and must not pass for an accepted
  // answer, hence not exit code 0.
  if (!ReadTaskInput(io, platform.heap, kInputFileName, s.Collection1, s.Collection2)) {
    return kJudgeSideFault;
  }

  io.WriteLine(kReadingOutputLine);
  s.AnswerOutcome = ReadAnswerFile(io, platform.heap, kAnswerFileName, s.Collection1, s.Collection2,
                                   {s.ReportedLength, s.Answer1, s.Answer2});
  switch (s.AnswerOutcome) {
    case AnswerReadOutcome::kAccepted:
      break;
    case AnswerReadOutcome::kRejected:
      io.WriteLine(kNotAcceptedLine);
      return kNotAccepted;
    case AnswerReadOutcome::kIoError:
      return kNotAccepted;
    case AnswerReadOutcome::kNotOpened:
    case AnswerReadOutcome::kNoMemory:
      return kAnswerUnreadable;
  }
  WriteValueLine(io, kReportedLengthLabel, s.ReportedLength);

  if (s.ReportedLength != 0) {
    io.WriteLine(kVerifyingLine);
    if (!VerifyRepresentations(io, s.Collection1, s.Collection2, s.ReportedLength, s.Answer1,
                               s.Answer2)) {
      io.WriteLine(kNotAcceptedLine);
      return kNotAccepted;
    }
  }

  io.WriteLine(kSolvingLine);
  // Like a broken input, a failure of our own solver is no verdict on the
  // answer.
  if (!SolveTask(io, platform.heap,
                 {s.Collection1, s.Collection2, s.TesterLength, s.Tester1, s.Tester2})) {
    return kJudgeSideFault;
  }
  WriteValueLine(io, kTesterLengthLabel, s.TesterLength);

  if (s.TesterLength == s.ReportedLength) {
    io.WriteLine(kAcceptedLine);
    return kAccepted;
  }
  // A nonzero reported length has been verified: a string of that length
  // exists, so a shorter or missing optimum proves the solver wrong.
  if (s.ReportedLength != 0 && (s.ReportedLength < s.TesterLength || s.TesterLength == 0)) {
    io.WriteLine(kSolverIncorrectLine);
    return kJudgeSideFault;
  }
  io.WriteLine(kNotAcceptedLine);
  return kNotAccepted;
}

int RunMatchCheck(platform::Files& files, platform::Output& output, platform::LineEnds line_ends) {
  platform::Heap heap;
  CheckerState state;
  return RunMatchCheck({files, output, heap}, state, line_ends);
}

}  // namespace matchchk
