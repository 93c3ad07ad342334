// coverchk in-process: "lazy.in", "lazy.out" and control bytes for a
// failing read and a failing report channel.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "coverchk/coverchk.h"
#include "fuzz/finding_check.h"
#include "fuzz/fuzz_input.h"
#include "testing/cover_model.h"
#include "testing/cut_files.h"
#include "testing/memory_platform.h"

namespace {

using fuzz::Require;

enum Flag : std::uint8_t {
  kFailingFile = 0x0C,
  kInputFails = 0x04,   // a read of "lazy.in" fails at byte params[1]
  kAnswerFails = 0x08,  // a read of "lazy.out" fails at byte params[1]
  kOutputFails = 0x10,  // the report fails from byte params[2] on
  kNoInput = 0x20,      // there is no "lazy.in"
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::FuzzInput in = fuzz::SplitInput(data, size);
  std::optional<std::string_view> input, answer;
  if (!(in.flags & kNoInput) && !in.files.empty())
    input = in.files[0];
  if (in.files.size() >= 2)
    answer = in.files[1];

  const int failing = in.flags & kFailingFile;
  const std::size_t fail_at = in.params[1];
  auto add_files = [&](reference::MemoryFiles& files) {
    if (input)
      files.Add(std::string(coverchk::kInputFileName), std::string(*input),
                failing == kInputFails ? std::optional(fail_at) : std::nullopt);
    if (answer)
      files.Add(std::string(coverchk::kAnswerFileName), std::string(*answer),
                failing == kAnswerFails ? std::optional(fail_at) : std::nullopt);
  };
  reference::MemoryFiles files;
  add_files(files);
  // A failed read ends the file there.
  if (input && failing == kInputFails)
    input = input->substr(0, fail_at);
  if (answer && failing == kAnswerFails)
    answer = answer->substr(0, fail_at);

  const std::optional<std::size_t> output_fails_from =
      in.flags & kOutputFails ? std::optional<std::size_t>(in.params[2]) : std::nullopt;
  reference::MemoryOutput output(output_fails_from);
  reference::CutFiles cut_files(files, fuzz::ReadCuts(in));
  const int exit_code = coverchk::RunCoverCheck(cut_files, output);

  // Again, with a finding: the same report, and a finding where it rejects.
  reference::MemoryFiles files_again;
  add_files(files_again);
  reference::MemoryOutput output_again(output_fails_from);
  reference::CutFiles cut_files_again(files_again, fuzz::ReadCuts(in));
  platform::Finding finding;
  Require(coverchk::RunCoverCheck(cut_files_again, output_again, &finding) == exit_code,
          "the exit code changes with a finding");
  Require(output_again.text() == output.text(), "the report changes with a finding");
  fuzz::RequireFinding(finding, exit_code == coverchk::kAccepted,
                       {coverchk::kInputFileName, input.value_or("")},
                       {coverchk::kAnswerFileName, answer.value_or("")});

  const reference::CoverVerdict expected = reference::ExpectedCoverVerdict(input, answer);
  Require(exit_code == expected.exit_code, "exit code differs from the files' verdict");
  // A failed write is ignored: the line is cut short, the exit code stands.
  Require(output.text() == expected.line.substr(0, output_fails_from.value_or(std::string::npos)),
          "report differs from the files' verdict");
  return 0;
}
