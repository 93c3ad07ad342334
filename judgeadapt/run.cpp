#include "judgeadapt/run.h"

#include "judgeadapt/dispatch.h"
#include "judgeadapt/report.h"
#include "platform/file_view.h"

namespace judgeadapt {
namespace {

std::string SourceName(const std::optional<std::string>& path) {
  return path ? *path : "standard input";
}

}  // namespace

int RunAdapted(const ProtocolRules& protocol, const TaskRules& task, const JudgeFiles& files,
               platform::LineEnds line_ends) {
  auto judge_error = [&](std::string reason) {
    return Deliver(protocol, files, {Verdict::Kind::kJudgeError, std::move(reason)}, "");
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
  int code = task.run(view, output, line_ends);
  report.Finish();
  if (const auto& failure = view.read_failure())
    return judge_error("cannot read " + failure->source + ": " +
                       platform::DescribeError(failure->error));
  return Deliver(protocol, files, MapExit(task, code, report.last_line()), report.text());
}

}  // namespace judgeadapt
