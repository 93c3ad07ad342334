/*
 * Carries out one adapted run: it sets up signal watching and a run directory, places the judge's
 * files there under the names the task expects, runs the checker, and delivers a verdict in the
 * judge's protocol. Failures along the way come back as Error values and are delivered as judge
 * errors, so each path through RunAdapter ends in Deliver, whose result is the exit code.
 */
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
Result<CheckerOutcome> PrepareAndRun(const RunRequest& request, const RunDirectory& dir,
                                     SignalWatch& signals, Report& report) {
  std::error_code error;
  // The checker starts inside the run directory, so a relative path would
  // no longer lead to it.
  std::filesystem::path checker = std::filesystem::absolute(request.checker, error);
  if (error)
    return Error{"cannot locate " + request.checker + ": " + error.message()};
  // The names come from the task and not from the judge's paths, because the checker gets no
  // arguments to tell it where its files are.
  TaskFiles names = FilesOf(request.task);
  if (Status placed = PlaceFile(dir, names.input, request.files.input, request.line_ends, signals);
      !placed.ok())
    return placed.error();
  if (Status placed =
          PlaceFile(dir, names.output, request.files.output, request.line_ends, signals);
      !placed.ok())
    return placed.error();
  return RunChecker(checker.string(), dir.path(), request.timeout_seconds, signals, report);
}

}  // namespace

int RunAdapter(const RunRequest& request) {
  // Delivers with an empty report, even if the checker had already written something.
  auto judge_error = [&](const Error& error) {
    return Deliver(*request.protocol, request.files, {Verdict::Kind::kJudgeError, error.message},
                   "");
  };
  Result<SignalWatch> signals = SignalWatch::Create();
  if (!signals.ok())
    return judge_error(signals.error());
  Result<RunDirectory> dir = RunDirectory::Create();
  if (!dir.ok())
    return judge_error(dir.error());

  Report report;
  Result<CheckerOutcome> outcome = PrepareAndRun(request, dir.value(), signals.value(), report);
  // Removal comes before the outcome is looked at, so that a failed run gives up its directory
  // too.
  Status removed = dir.value().Remove();
  if (!outcome.ok())
    return judge_error(outcome.error());
  Verdict verdict =
      MapOutcome(request.task, outcome.value(), report.last_line(), request.timeout_seconds);
  // A directory that could not be removed overrides even an accepting verdict, while the checker's
  // report is still delivered. If the run itself failed, that error has already been delivered
  // instead.
  if (!removed.ok())
    verdict = {Verdict::Kind::kJudgeError, removed.error().message};
  return Deliver(*request.protocol, request.files, verdict, report.text());
}

}  // namespace judgeadapt
