/*
 * Runs one check from the first report line to the exit code: read the input, read the answer,
 * verify it, solve the task, compare the lengths. Check does this on a CheckerState that each step
 * fills for the next, and returns at the first step that fails. The report is written as the steps
 * run, so moving a step changes the report too. When the state has a Finding, a failing step also
 * explains itself there, and the report stays the same.
 */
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

std::string CollectionName(int side) {
  return side == 1 ? "the first collection" : "the second collection";
}

// What a bad "match.in" breaks, in the words of the task.
void DescribeInputFault(const TaskInputFault& fault, platform::Finding& finding) {
  using Kind = TaskInputFault::Kind;
  finding.file = kInputFileName;
  // Only these three faults belong to a certain spot in the file; a failed open or read and a
  // memory shortage have none.
  finding.placed =
      fault.Cause == Kind::kNumber || fault.Cause == Kind::kCount || fault.Cause == Kind::kLetter;
  finding.place = fault.At;
  const std::string size = "the size of " + CollectionName(fault.Side);
  switch (fault.Cause) {
    case Kind::kNone:
      break;
    case Kind::kIo:
      // A fault with side 0 arose before either collection was begun, so it is told as a failed
      // open.
      finding.cause = fault.Side == 0 ? "cannot be opened" : "reading failed";
      break;
    case Kind::kNumber:
      finding.cause = size + " is no integer";
      finding.expected = "an integer from 0 to 100";
      finding.found = fault.Token.empty() ? "nothing" : platform::Quoted(fault.Token);
      break;
    case Kind::kCount:
      finding.cause = size + " is " + std::to_string(fault.Count) + ", not from 0 to 100";
      break;
    case Kind::kLetter:
      finding.cause = "string " + std::to_string(fault.Number) + " of " +
                      CollectionName(fault.Side) + " holds a wrong byte";
      finding.expected = "A to Z up to the line break";
      finding.found = platform::Quoted(std::string(1, static_cast<char>(fault.Byte)));
      break;
    case Kind::kMemory:
      finding.cause = "no memory was left for the collections";
      break;
  }
}

// The length verdict on a verified answer, the optimum known.
void DescribeLength(const CheckerState& s, platform::Finding& finding) {
  finding.file = kAnswerFileName;
  finding.placed = true;
  // The fault lies in the length, which opens the file, so the finding points at the first byte.
  finding.place = {1, 1, 0};
  const std::string reported = std::to_string(s.ReportedLength);
  const std::string optimum = std::to_string(s.TesterLength);
  // Check calls this only when the lengths differ and the solver was not proved wrong, so after a
  // reported 0 the optimum is known to be another number.
  if (s.ReportedLength == 0) {
    finding.cause = "reported 0, no common string, but one of length " + optimum + " exists";
    finding.team = "no common string reported, but there is one";
  } else {
    finding.cause = "reported " + reported + ", the optimum is " + optimum;
    finding.team = "a common string, but not a shortest one";
  }
}

int Check(const platform::Platform& platform, CheckerState& s, platform::LineEnds line_ends) {
  TextIo io(platform.files, platform.output, line_ends);
  io.WriteLine(std::string(kSeparatorWidth, '-'));
  io.WriteLine(kReadingInputLine);
  // A broken input is the judge's fault and must not pass for an accepted
  // answer, hence not exit code 0.
  TaskInputFault input_fault;
  if (!ReadTaskInput(io, platform.heap, kInputFileName, s.Collection1, s.Collection2,
                     s.Finding != nullptr ? &input_fault : nullptr, false)) {
    if (s.Finding != nullptr)
      DescribeInputFault(input_fault, *s.Finding);
    return kJudgeSideFault;
  }

  io.WriteLine(kReadingOutputLine);
  s.AnswerOutcome = ReadAnswerFile(io, platform.heap, kAnswerFileName, s.Collection1, s.Collection2,
                                   {s.ReportedLength, s.Answer1, s.Answer2, s.Finding,
                                    s.Finding != nullptr ? s.RepresentationStarts : nullptr});
  if (s.AnswerOutcome != AnswerReadOutcome::kAccepted && s.Finding != nullptr)
    s.Finding->file = kAnswerFileName;
  switch (s.AnswerOutcome) {
    case AnswerReadOutcome::kAccepted:
      break;
    case AnswerReadOutcome::kRejected:
      io.WriteLine(kNotAcceptedLine);
      return kNotAccepted;
    case AnswerReadOutcome::kIoError:
      // The reader's I/O error line stays the last one of the report, though the exit code is that
      // of a rejected answer.
      return kNotAccepted;
    case AnswerReadOutcome::kNotOpened:
    case AnswerReadOutcome::kNoMemory:
      // The reader has written its own line for either case; the exit code alone does not tell a
      // missing file from a memory shortage.
      return kAnswerUnreadable;
  }
  WriteValueLine(io, kReportedLengthLabel, s.ReportedLength);

  // A reported 0 comes without representations, so there is nothing to verify; the solver below
  // settles whether it is right.
  if (s.ReportedLength != 0) {
    io.WriteLine(kVerifyingLine);
    // This has to succeed before the lengths are compared: blaming the solver further down rests
    // on the reported length being that of a real common string.
    if (!VerifyRepresentations(io, s.Collection1, s.Collection2, s.ReportedLength, s.Answer1,
                               s.Answer2, s.Finding, s.RepresentationStarts)) {
      if (s.Finding != nullptr)
        s.Finding->file = kAnswerFileName;
      io.WriteLine(kNotAcceptedLine);
      return kNotAccepted;
    }
  }

  io.WriteLine(kSolvingLine);
  // Like a broken input, a failure of our own solver is no verdict on the
  // answer.
  if (!SolveTask(io, platform.heap,
                 {s.Collection1, s.Collection2, s.TesterLength, s.Tester1, s.Tester2})) {
    if (s.Finding != nullptr)
      s.Finding->cause = "the checker's own solver failed";
    return kJudgeSideFault;
  }
  WriteValueLine(io, kTesterLengthLabel, s.TesterLength);

  // Only lengths are compared, so an answer made of other words than the solver's passes if it is
  // as short. Reported 5 against 5, or 0 against 0, is accepted; 3 against 5, or 3 against 0,
  // proves the solver wrong; 7 against 5, or 0 against 5, is rejected.
  if (s.TesterLength == s.ReportedLength) {
    io.WriteLine(kAcceptedLine);
    return kAccepted;
  }
  // A nonzero reported length has been verified: a string of that length
  // exists, so a shorter or missing optimum proves the solver wrong.
  if (s.ReportedLength != 0 && (s.ReportedLength < s.TesterLength || s.TesterLength == 0)) {
    if (s.Finding != nullptr)
      s.Finding->cause =
          "the checker's own solver is wrong: the answer's verified common string "
          "has length " +
          std::to_string(s.ReportedLength) + ", the solver's optimum is " +
          std::to_string(s.TesterLength);
    io.WriteLine(kSolverIncorrectLine);
    return kJudgeSideFault;
  }
  if (s.Finding != nullptr)
    DescribeLength(s, *s.Finding);
  io.WriteLine(kNotAcceptedLine);
  return kNotAccepted;
}

}  // namespace

int RunMatchCheck(const platform::Platform& platform, CheckerState& s,
                  platform::LineEnds line_ends) {
  return Check(platform, s, line_ends);
}

int RunMatchCheck(platform::Files& files, platform::Output& output, platform::LineEnds line_ends,
                  platform::Finding* finding) {
  // Declared before the state and so destroyed after it: the answer's representations in the state
  // point to blocks taken from this heap.
  platform::Heap heap;
  CheckerState state;
  state.Finding = finding;
  return RunMatchCheck({files, output, heap}, state, line_ends);
}

}  // namespace matchchk
