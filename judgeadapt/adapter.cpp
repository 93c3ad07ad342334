#include "judgeadapt/adapter.h"

#include <filesystem>
#include <system_error>

#include "judgeadapt/checker_run.h"
#include "judgeadapt/delivery.h"
#include "judgeadapt/report.h"
#include "judgeadapt/run_dir.h"
#include "judgeadapt/signals.h"
#include "judgeadapt/verdict.h"

namespace judgeadapt {
namespace {

// Everything up to the checker's end; the directory is left to the caller.
Result<CheckerOutcome> PrepareAndRun(const Invocation& invocation, const RunDirectory& dir,
                                     SignalWatch& signals, Report& report) {
  std::error_code error;
  // The checker starts inside the run directory, so a relative path would
  // no longer lead to it.
  std::filesystem::path checker = std::filesystem::absolute(invocation.checker, error);
  if (error)
    return Error{"cannot locate " + invocation.checker + ": " + error.message()};
  TaskFiles names = FilesOf(invocation.task);
  if (Status placed =
          PlaceFile(dir, names.input, invocation.files.input, invocation.line_ends, signals);
      !placed.ok())
    return placed.error();
  if (Status placed =
          PlaceFile(dir, names.output, invocation.files.output, invocation.line_ends, signals);
      !placed.ok())
    return placed.error();
  return RunChecker(checker.string(), dir.path(), invocation.timeout_seconds, signals, report);
}

}  // namespace

int RunAdapter(const Invocation& invocation) {
  Result<SignalWatch> signals = SignalWatch::Create();
  if (!signals.ok())
    return DeliverJudgeError(invocation.protocol, invocation.files, signals.error().message);
  Result<RunDirectory> dir = RunDirectory::Create();
  if (!dir.ok())
    return DeliverJudgeError(invocation.protocol, invocation.files, dir.error().message);

  Report report;
  Result<CheckerOutcome> outcome = PrepareAndRun(invocation, dir.value(), signals.value(), report);
  Status removed = dir.value().Remove();
  if (!outcome.ok())
    return DeliverJudgeError(invocation.protocol, invocation.files, outcome.error().message);
  Verdict verdict =
      MapOutcome(invocation.task, outcome.value(), report.last_line(), invocation.timeout_seconds);
  if (!removed.ok())
    verdict = {Verdict::Kind::kJudgeError, removed.error().message};
  return Deliver(invocation.protocol, invocation.files, verdict, report.text());
}

}  // namespace judgeadapt
