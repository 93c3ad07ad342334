/*
 * Runs the judgeadapt program as a judge would and gathers what it leaves behind. A full run goes
 * through RunUnder, which has JudgeArguments lay out the files and arguments one protocol expects,
 * passes them to Run, and lets ReadMessage collect the message from where that protocol puts it.
 * Tests that need an odd command line call Run directly. The run counter ties these together,
 * since it numbers the files written for each run.
 */
#include "tests/judgeadapt/harness.h"

#include <fstream>
#include <regex>
#include <sstream>

#include "tests/support/run_process.h"

namespace judgeadapt_test {
namespace {

constexpr int kHangLimitSeconds = 60;

}  // namespace

// An unknown name fails the test without stopping it; the first protocol is returned only so that
// the reference stays valid.
const ProtocolCase& Protocol(const char* name) {
  for (const ProtocolCase& protocol : kProtocols) {
    if (std::string(protocol.name) == name)
      return protocol;
  }
  ADD_FAILURE() << "no protocol " << name;
  return kProtocols[0];
}

// Makes texts from different runs comparable by dropping the run number: "input.12" becomes
// "input.#".
std::string Untagged(const std::string& text) {
  static const std::regex kTag("(input|output|correct)\\.[0-9]+");
  return std::regex_replace(text, kTag, "$1.#");
}

// root_ is built from scratch_, so the class must declare scratch_ first.
JudgeadaptTest::JudgeadaptTest() : scratch_("judgeadapt-test"), root_(scratch_.path()) {
  fs::create_directory(home());
  fs::create_directory(feedback());
}

std::string JudgeadaptTest::Write(const std::string& name, const std::string& bytes) {
  return scratch_.Write(name, bytes);
}

// A file that cannot be opened gives a marker with its path, so a comparison tells it from an
// empty file, which gives "".
std::string JudgeadaptTest::Read(const fs::path& path) const {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return "<missing " + path.string() + ">";
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

AdapterResult JudgeadaptTest::Run(const std::vector<std::string>& args,
                                  const std::optional<std::string>& stdin_bytes,
                                  const std::string& program) {
  ++runs_;  // JudgeArguments names its files after the runs made before
  testing_support::RunOptions options;
  // A regular file, as Kattis and DOMjudge give the contestant's output;
  // a pipe only when a test asks for one.
  if (stdin_bytes && pipe_stdin_)
    options.stdin_bytes = stdin_bytes;
  else if (stdin_bytes)
    options.stdin_file = Write("stdin." + std::to_string(runs_), *stdin_bytes);
  options.working_directory = home().string();
  options.capture_stderr = true;
  // A guard against a hanging program only; no test depends on it.
  options.timeout_seconds = kHangLimitSeconds;
  const testing_support::RunResult run = testing_support::RunProcess(program, args, options);

  AdapterResult result;
  result.exit_code = run.exit_code;
  result.out = run.output;
  result.err = run.errors;
  // The program runs with home() as its working directory, so any entry found there fails the
  // test, whichever test made the run.
  std::vector<std::string> left;
  for (const fs::directory_entry& entry : fs::directory_iterator(home()))
    left.push_back(entry.path().filename().string());
  EXPECT_TRUE(left.empty()) << "left in " << home() << ": " << ::testing::PrintToString(left);
  return result;
}

// Fills stdin_bytes only when the protocol passes the output on standard input; otherwise the
// output goes to a file named in the arguments.
std::vector<std::string> JudgeadaptTest::JudgeArguments(const ProtocolCase& protocol,
                                                        const std::string& input,
                                                        const std::string& output,
                                                        std::optional<std::string>& stdin_bytes) {
  // Taken before Run raises the counter: a fixture's first RunUnder writes "input.0", while its
  // standard input goes to "stdin.1".
  std::string tag = std::to_string(runs_);
  std::string input_path = Write("input." + tag, input);
  std::string answer = (root_ / "no-such-answer").string();
  // Messages of an earlier run must go, or ReadMessage could take them for this run's. The error
  // code keeps a failed removal from throwing.
  std::error_code ignored;
  fs::remove(feedback() + "/judgemessage.txt", ignored);
  fs::remove(feedback() + "/judgeerror.txt", ignored);
  fs::remove(feedback() + "/teammessage.txt", ignored);
  fs::remove(report_file(), ignored);
  if (protocol.output_on_stdin) {
    stdin_bytes = output;
    return {input_path, answer, feedback()};
  }
  std::string output_path = Write("output." + tag, output);
  if (protocol.score_on_stdout) {
    // Junk where the correct output goes: reading it in place of the
    // contestant's file would show.
    return {input_path, Write("correct." + tag, "junk\n"), output_path};
  }
  if (protocol.message == Channel::kReportFile)
    return {input_path, output_path, answer, report_file()};
  // With use_info the fourth file is the test's info file, which must stay
  // as it is.
  return {input_path, output_path, answer, Write("info", "info\n")};
}

void JudgeadaptTest::ReadMessage(const ProtocolCase& protocol, AdapterResult& result) const {
  switch (protocol.message) {
    case Channel::kFeedbackDir:
      result.message = Read(feedback() + "/judgemessage.txt");
      result.judge_error_file = Read(feedback() + "/judgeerror.txt");
      result.team_file = Read(feedback() + "/teammessage.txt");
      break;
    case Channel::kReportFile:
      result.message = Read(report_file());
      // Under this protocol the report file and standard error must carry the same text.
      EXPECT_EQ(result.message, result.err);
      break;
    case Channel::kStandardError:
      result.message = result.err;
      // JudgeArguments returns before writing "info" when the score goes to standard output, so
      // there is nothing to compare then.
      if (!protocol.score_on_stdout) {
        EXPECT_EQ(Read(root_ / "info"), "info\n");
      }
      break;
  }
}

AdapterResult JudgeadaptTest::RunUnder(const ProtocolCase& protocol, const std::string& checker,
                                       const std::string& input, const std::string& output,
                                       const std::vector<std::string>& options) {
  std::vector<std::string> args = options;
  args.push_back(protocol.name);
  args.push_back(checker);
  std::optional<std::string> stdin_bytes;
  // Must come before Run, which needs the stdin_bytes set here and advances the counter used in
  // the file names.
  std::vector<std::string> files = JudgeArguments(protocol, input, output, stdin_bytes);
  args.insert(args.end(), files.begin(), files.end());
  AdapterResult result = Run(args, stdin_bytes);
  ReadMessage(protocol, result);
  return result;
}

}  // namespace judgeadapt_test
