// matchchk in-process: "match.in", "MATCH.OUT" and control bytes for a
// smaller heap, a failing read and a failing report channel.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/finding_check.h"
#include "fuzz/fuzz_input.h"
#include "matchchk/driver.h"
#include "matchchk/matchchk.h"
#include "platform/heap.h"
#include "testing/cut_files.h"
#include "testing/match_model.h"
#include "testing/match_report.h"
#include "testing/memory_platform.h"

namespace {

using fuzz::Require;

// The two-bit masks are compared as a whole. One bit of kSmallHeap alone leaves the full heap, and
// both bits of kFailingFile together match neither file, so no read fails.
enum Flag : std::uint8_t {
  kSmallHeap = 0x03,  // both bits: a heap of 4 * params[0] bytes
  kFailingFile = 0x0C,
  kInputFails = 0x04,   // a read of "match.in" fails at byte params[1]
  kAnswerFails = 0x08,  // a read of "MATCH.OUT" fails at byte params[1]
  kOutputFails = 0x10,  // the report fails from byte params[2] on
  kNoInput = 0x20,      // there is no "match.in"
};

// What one run leaves behind, held by value so that runs can be compared after their files, heap
// and state are gone.
struct Run {
  int exit_code;
  std::string report;
  std::int32_t tester_length;
  // The solver's writings, copied out before their heap goes.
  std::vector<int> tester1;
  // Entries of the second collection, as tester1 holds those of the first.
  std::vector<int> tester2;
};

// Entry counts from 1, so the loop runs up to and including Count.
std::vector<int> Entries(const matchchk::Representation& r) {
  std::vector<int> entries;
  for (int k = 1; k <= r.Count; ++k)
    entries.push_back(r.Entry(k));
  return entries;
}

// Builds files, heap, output and state afresh on each call, so two calls with the same input start
// alike and their reports can be compared. A null `finding` runs the checker without recording
// one.
Run RunOnce(const fuzz::FuzzInput& in, std::optional<std::size_t> output_fails_from,
            platform::Finding* finding = nullptr) {
  reference::MemoryFiles files;
  const int failing = in.flags & kFailingFile;
  // Gives the byte where reads of a file fail, or nothing when the input does not pick that file.
  auto fail_at = [&](int flag) {
    return failing == flag ? std::optional<std::size_t>(in.params[1]) : std::nullopt;
  };
  if (!(in.flags & kNoInput) && !in.files.empty())
    files.Add(std::string(matchchk::kInputFileName), in.files[0], fail_at(kInputFails));
  // The second file is added even when kNoInput leaves out the first, so an answer without an
  // input is tried too.
  if (in.files.size() >= 2)
    files.Add(std::string(matchchk::kAnswerFileName), in.files[1], fail_at(kAnswerFails));
  // params[0] = 100 gives a heap of 400 bytes; the largest small heap is 4 * 65535 = 262140 bytes.
  platform::Heap heap((in.flags & kSmallHeap) == kSmallHeap ? 4u * in.params[0]
                                                            : platform::Heap::kProgramCapacity);
  reference::MemoryOutput output(output_fails_from);
  matchchk::CheckerState state;
  state.Finding = finding;
  reference::CutFiles cut_files(files, fuzz::ReadCuts(in));
  const int exit_code = matchchk::RunMatchCheck({cut_files, output, heap}, state);
  return {exit_code, output.text(), state.TesterLength, Entries(state.Tester1),
          Entries(state.Tester2)};
}

// The solver's own writing spells one string of its length.
void CheckTesterWriting(const Run& run, const reference::MatchCollections& task) {
  // The numbers count from 1: {2, 1} over {"ab", "c"} spells "cab". The range is required before
  // each lookup, because a bad number would index outside the vector.
  auto spell = [](const std::vector<int>& numbers, const std::vector<std::string>& strings) {
    std::string spelled;
    for (int number : numbers) {
      Require(number >= 1 && static_cast<std::size_t>(number) <= strings.size(),
              "solver's writing names no string");
      spelled += strings[number - 1];
    }
    return spelled;
  };
  const std::string first = spell(run.tester1, task.first);
  Require(first == spell(run.tester2, task.second), "solver's writings differ");
  Require(first.size() == static_cast<std::size_t>(run.tester_length),
          "solver's writing is not of its length");
}

// Compares the run with the reference model as far as the input allows. A small heap or a failing
// read may stop the checker early, so then only what it claims to have read or found is checked;
// in a pristine run its rejections have to be right as well.
void CheckAgainstModel(const fuzz::FuzzInput& in, const Run& run, const fuzz::MatchReport& report) {
  // Without a shortage or a failing read, the files alone decide.
  const int failing = in.flags & kFailingFile;
  const bool pristine =
      (in.flags & kSmallHeap) != kSmallHeap && failing != kInputFails && failing != kAnswerFails;
  std::optional<reference::MatchCollections> task;
  if (!(in.flags & kNoInput) && !in.files.empty())
    task = reference::ParseMatchTask(in.files[0]);
  // This holds in one direction under a shortage: a valid file may go unread, but an invalid one
  // may not be taken as read.
  Require(!report.input_read || task, "an invalid match.in was accepted");
  if (pristine && !(in.flags & kNoInput) && !in.files.empty())
    Require(report.input_read == task.has_value(), "a valid match.in was rejected");
  if (pristine) {
    // A missing file is passed as nullopt and an empty one as an empty view, so the model can tell
    // them apart.
    std::optional<std::string_view> input, answer_file;
    if (!(in.flags & kNoInput) && !in.files.empty())
      input = in.files[0];
    if (in.files.size() >= 2)
      answer_file = in.files[1];
    const reference::MatchVerdict expected = reference::ExpectedMatchVerdict(input, answer_file);
    Require(run.report == expected.report && run.exit_code == expected.exit_code,
            "report differs from the model's");
  }
  if (!task)
    return;

  std::optional<reference::MatchAnswer> answer;
  std::optional<std::string> first, second;
  if (in.files.size() >= 2)
    answer = reference::ParseMatchAnswer(in.files[1]);
  if (answer) {
    first = reference::Spell(answer->first, task->first);
    second = reference::Spell(answer->second, task->second);
  }
  // Parsing alone is not enough: both representations also have to spell a string from the task's
  // collections.
  const bool answer_sound = answer && first && second;
  if (report.reported) {
    Require(answer_sound, "an unsound MATCH.OUT was read");
    Require(*report.reported == answer->length, "wrong length read");
  } else if (pristine && report.input_read) {
    Require(!answer_sound, "a sound MATCH.OUT was rejected");
  }
  // Reading `first`, `second` and `answer` is allowed here because Require has just ended the
  // process if a reported length came without a sound answer.
  if (report.reported && *report.reported != 0) {
    const bool common =
        *first == *second && first->size() == static_cast<std::size_t>(answer->length);
    Require(report.verified == common, "verifier wrong");
  }
  // The optimum is checked even after a shortage, since a solver that got as far as printing a
  // length has to have the right one. A length of 0 has no writing to spell.
  if (report.tester) {
    Require(*report.tester == reference::ShortestCommonLength(*task), "solver's optimum wrong");
    if (*report.tester > 0)
      CheckTesterWriting(run, *task);
  }
  // Parse sets `tester` only after `reported`, so testing the first is enough to read both.
  if (run.exit_code == 0)
    Require(report.tester && *report.tester == *report.reported, "accepted without the optimum");
}

}  // namespace

// Runs the checker up to three times on one input: plain, with a finding, and with a failing
// report. The plain run is checked against the model first and is then the yardstick for the other
// two.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::FuzzInput in = fuzz::SplitInput(data, size);
  const Run run = RunOnce(in, std::nullopt);
  std::optional<fuzz::MatchReport> report = fuzz::ParseMatchReport(run.report, run.exit_code);
  Require(report.has_value(), "report or exit code out of form");
  CheckAgainstModel(in, run, *report);

  // Again, with a finding: the same report, and a finding where it rejects.
  platform::Finding finding;
  const Run found = RunOnce(in, std::nullopt, &finding);
  Require(found.exit_code == run.exit_code, "the exit code changes with a finding");
  Require(found.report == run.report, "the report changes with a finding");
  // Gives the part of a file that the checker could have read: with a read failing at byte 10, a
  // 50-byte file counts as its first 10 bytes. A place beyond them is thus refused. A file that
  // was not there counts as empty.
  auto as_read = [&](std::size_t file, int fails) -> std::string_view {
    if (file >= in.files.size() || (file == 0 && (in.flags & kNoInput)))
      return {};
    const std::string_view bytes = in.files[file];
    return (in.flags & kFailingFile) == fails ? bytes.substr(0, in.params[1]) : bytes;
  };
  fuzz::RequireFinding(finding, run.exit_code == matchchk::kAccepted,
                       {matchchk::kInputFileName, as_read(0, kInputFails)},
                       {matchchk::kAnswerFileName, as_read(1, kAnswerFails)});

  if (in.flags & kOutputFails) {
    // Up to the first failed write both runs are the same; after it nothing
    // more reaches the report.
    const std::size_t from = in.params[2];
    // If the whole report is 100 bytes and `from` is 100, no write goes past the limit and the
    // exit code has to stay the same. With `from` at 99 the code may change, though not into an
    // acceptance.
    const Run broken = RunOnce(in, from);
    Require(broken.report == run.report.substr(0, from), "a failing report is no prefix");
    Require(run.report.size() > from || broken.exit_code == run.exit_code,
            "a report that did not fail changed the verdict");
    Require(broken.exit_code != 0 || run.exit_code == 0, "a failing report gained an acceptance");
    Require(broken.exit_code == matchchk::kAccepted ||
                broken.exit_code == matchchk::kJudgeSideFault ||
                broken.exit_code == matchchk::kNotAccepted ||
                broken.exit_code == matchchk::kAnswerUnreadable,
            "exit code of a failing report");
  }
  return 0;
}
