// The in-process adapter against the checker programs run as the adapter
// used to run them: the judge's files converted into a private directory
// under the checker's own names, the checker binary started there, its
// standard output taken as the report. Both must give the same verdict,
// reason and report text.
//
// Input: flags (bit 0: the match task, else the cover task; bit 1: line
// ends kept, else made CR LF), then the input file, "|||" and the
// contestant's output.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/fuzz_input.h"
#include "judgeadapt/jury.h"
#include "judgeadapt/protocol.h"
#include "judgeadapt/report.h"
#include "judgeadapt/run.h"
#include "judgeadapt/tasks/cover.h"
#include "judgeadapt/tasks/match.h"
#include "platform/line_ends.h"
#include "testing/line_ends.h"
#include "testing/run_process.h"

namespace {

namespace fs = std::filesystem;
using fuzz::Require;

enum Flag : std::uint8_t {
  kMatchTask = 0x01,
  kKeepLineEnds = 0x02,
};

struct Delivered {
  judgeadapt::Verdict verdict;
  std::string report;
};
Delivered delivered;

judgeadapt::Status Capture(const judgeadapt::JudgeFiles&, const judgeadapt::Verdict& verdict,
                           const std::string& report_text) {
  delivered = {verdict, report_text};
  return judgeadapt::Ok();
}

// A protocol that hands its verdict to the fuzzer instead of a judge.
const judgeadapt::ProtocolRules kCaptured = {
    "captured",
    "input output",
    {.min_files = 2, .max_files = 2, .max_extra_words = 0, .output = 1},
    judgeadapt::ExitCodes::Accepted(0).WrongAnswer(1).JudgeError(2),
    Capture,
    ""};

const fs::path& WorkDir() {
  static const fs::path dir = [] {
    std::string pattern = (fs::temp_directory_path() / "adapter-fuzz-XXXXXX").string();
    Require(mkdtemp(pattern.data()) != nullptr, "cannot make a directory");
    return fs::path(pattern);
  }();
  return dir;
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  Require(out.good(), "cannot write a file");
}

// The checker binary run in `dir` with standard output into a file: its
// exit code and that output.
int RunChecker(const char* binary, const fs::path& dir, std::string& output) {
  testing_support::RunOptions options;
  options.stdout_mode = testing_support::Stdout::kRegularFile;
  options.working_directory = dir.string();
  options.capture_stderr = true;
  const testing_support::RunResult run = testing_support::RunChild(binary, {}, options);
  Require(run.failure.empty() && run.exit_code >= 0, "the checker did not exit");
  output = run.output;
  return run.exit_code;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::FuzzInput in = fuzz::SplitInput(data, size);
  if (in.files.size() != 2)
    return 0;
  const bool match = in.flags & kMatchTask;
  const judgeadapt::TaskRules& task = match ? judgeadapt::kMatchTask : judgeadapt::kCoverTask;
  const platform::LineEnds line_ends =
      in.flags & kKeepLineEnds ? platform::LineEnds::kKeep : platform::LineEnds::kDos;

  const fs::path judge = WorkDir() / "judge";
  const fs::path checker_dir = WorkDir() / "checker";
  fs::create_directories(judge);
  fs::create_directories(checker_dir);
  WriteFile(judge / "input", in.files[0]);
  WriteFile(judge / "output", in.files[1]);
  judgeadapt::JudgeFiles files{.input = (judge / "input").string(),
                               .output = (judge / "output").string()};
  judgeadapt::RunAdapted(kCaptured, task, files, {line_ends, "judgeadapt"});

  WriteFile(checker_dir / task.input, reference::AsTheCheckerReads(in.files[0], line_ends));
  WriteFile(checker_dir / task.output, reference::AsTheCheckerReads(in.files[1], line_ends));
  std::string output;
  int code = RunChecker(match ? MATCHCHK_BINARY : COVERCHK_BINARY, checker_dir, output);
  judgeadapt::Report report;
  report.Append(output);
  report.Finish();
  const judgeadapt::Verdict verdict =
      judgeadapt::MapExit(task, code, report.last_line(), files.input);

  Require(delivered.verdict.kind == verdict.kind, "the verdicts differ");
  Require(delivered.verdict.reason == verdict.reason, "the reasons differ");
  Require(delivered.report == report.text(), "the reports differ");
  // The jury's lines open every message but an acceptance's.
  Require(delivered.verdict.jury.empty() == (verdict.kind == judgeadapt::Verdict::Kind::kAccepted),
          "jury lines where the answer is accepted, or none where not");
  Require(delivered.verdict.jury.empty() ||
              delivered.verdict.jury.find('\n') <= judgeadapt::kJuryLineLimit,
          "a jury line too long");
  return 0;
}
