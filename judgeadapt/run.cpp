#include "judgeadapt/run.h"

#include "judgeadapt/dispatch.h"
#include "judgeadapt/jury.h"
#include "judgeadapt/report.h"
#include "platform/file_view.h"

namespace judgeadapt {
namespace {

std::string SourceName(const std::optional<std::string>& path) {
  return path ? *path : "standard input";
}

}  // namespace

int RunAdapted(const ProtocolRules& protocol, const TaskRules& task, const JudgeFiles& files,
               const RunSettings& settings) {
  auto deliver = [&](bool ran, Verdict verdict, const platform::Finding& finding,
                     std::string_view file, const std::string& report_text) {
    verdict.program = settings.program;
    // A fault before the checker ran has its reason line alone, which
    // names the file and the cause.
    if (ran && verdict.kind != Verdict::Kind::kAccepted)
      verdict.jury = JuryLines(verdict, finding, file);
    if (files.team_message && verdict.kind == Verdict::Kind::kWrongAnswer)
      verdict.team = TeamLine(finding);
    return Deliver(protocol, files, verdict, report_text);
  };
  auto judge_error = [&](std::string reason) {
    return deliver(false, {Verdict::Kind::kJudgeError, std::move(reason)}, {}, {}, "");
  };
  // Both files open before the checker runs: a file the judge failed to
  // give is the judge's fault whatever the checker would read first.
  platform::FileView view;
  if (int error = view.Serve(task.input, files.input); error != 0)
    return judge_error("cannot open " + files.input + ": " + platform::DescribeError(error));
  if (int error = view.Serve(task.output, files.output); error != 0)
    return judge_error("cannot open " + SourceName(files.output) + ": " +
                       platform::DescribeError(error));

  Report report;
  ReportOutput output(report);
  platform::Finding finding;
  int code = task.run(view, output, settings.line_ends, finding);
  report.Finish();
  if (const auto& failure = view.read_failure())
    return judge_error("cannot read " + failure->source + ": " +
                       platform::DescribeError(failure->error));
  Verdict verdict = MapExit(task, code, report.last_line(), files.input);
  const std::string file = finding.file == task.input    ? files.input
                           : finding.file == task.output ? SourceName(files.output)
                                                         : std::string(finding.file);
  return deliver(true, std::move(verdict), finding, file, report.text());
}

}  // namespace judgeadapt
