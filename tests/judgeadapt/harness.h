#pragma once

// The adapter run end to end under each protocol as its judge calls it,
// with what the judge would read back.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/run_checker.h"
#include "tests/support/temp_dir.h"

namespace judgeadapt_test {

namespace fs = std::filesystem;

struct AdapterResult {
  int exit_code = -1;  // -1 when the program did not exit normally
  std::string out;
  std::string err;
  std::string message;           // the judge's message channel, when RunUnder ran it
  std::string judge_error_file;  // judgeerror.txt, when the protocol has one
  std::string team_file;         // teammessage.txt, when the protocol has one
};

enum class Verdict { kAccepted, kWrong, kJudgeError };

// Where a protocol's judge finds the message.
enum class Channel { kFeedbackDir, kReportFile, kStandardError };

// A protocol as its judge calls it: its exit codes, where the contestant's
// output comes from, where the message goes.
struct ProtocolCase {
  const char* name;
  int accepted;
  int wrong;
  int judge_error;
  bool output_on_stdin;
  Channel message;
  bool score_on_stdout;  // CMS: 1.0 or 0.0, with its own lines on standard error

  int CodeOf(Verdict verdict) const {
    return verdict == Verdict::kAccepted ? accepted
           : verdict == Verdict::kWrong  ? wrong
                                         : judge_error;
  }
};

inline constexpr ProtocolCase kProtocols[] = {
    {"kattis", 42, 43, 1, true, Channel::kFeedbackDir, false},
    {"testlib", 0, 1, 3, false, Channel::kReportFile, false},
    {"ejudge", 0, 5, 6, false, Channel::kStandardError, false},
    {"cms", 0, 0, 1, false, Channel::kStandardError, true},
};

using testing_support::PrintTo;

// A scratch directory per test: the judge's files, the directory the
// program runs in (`home`, which must stay empty) and a feedback directory.
class JudgeadaptTest : public ::testing::Test {
 protected:
  JudgeadaptTest();

  // Writes a file into the scratch directory; returns its path.
  std::string Write(const std::string& name, const std::string& bytes);
  std::string Read(const fs::path& path) const;

  // Runs `program` (judgeadapt by default) in home() with `args`, standard
  // input a file of `stdin_bytes` (a pipe after PipeStandardInput(); else
  // /dev/null), and checks that home() is empty after it.
  AdapterResult Run(const std::vector<std::string>& args,
                    const std::optional<std::string>& stdin_bytes = std::nullopt,
                    const std::string& program = JUDGEADAPT_BINARY);

  // The files and words after CHECKER with which `protocol`'s judge calls
  // its checker on the given input and contestant's output. Those outputs
  // that come on standard input are left in `stdin_bytes`.
  std::vector<std::string> JudgeArguments(const ProtocolCase& protocol, const std::string& input,
                                          const std::string& output,
                                          std::optional<std::string>& stdin_bytes);
  // What the judge of `protocol` reads as the message after a run.
  void ReadMessage(const ProtocolCase& protocol, AdapterResult& result) const;

  // judgeadapt with `options`, PROTOCOL and the task's checker name, called
  // as the protocol's judge calls it; `message` filled in. The answer file
  // named does not exist: no protocol reads it. ejudge gets an info file,
  // which must stay unchanged.
  AdapterResult RunUnder(const ProtocolCase& protocol, const std::string& checker,
                         const std::string& input, const std::string& output,
                         const std::vector<std::string>& options = {});

  void PipeStandardInput() { pipe_stdin_ = true; }
  const fs::path& root() const { return root_; }
  fs::path home() const { return root_ / "home"; }
  std::string feedback() const { return (root_ / "feedback").string(); }
  std::string report_file() const { return (root_ / "report").string(); }

 private:
  testing_support::TempDir scratch_;
  fs::path root_;
  int runs_ = 0;
  bool pipe_stdin_ = false;
};

const ProtocolCase& Protocol(const char* name);

// `text` with the tags that tell the files of a test's runs apart
// ("input.3") made one ("input.#"), so that two runs' messages compare.
std::string Untagged(const std::string& text);

using testing_support::Dos;

}  // namespace judgeadapt_test
