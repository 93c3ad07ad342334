#include "tests/judgeadapt/harness.h"

#include <fstream>
#include <sstream>

#include "tests/support/run_process.h"

namespace judgeadapt_test {
namespace {

constexpr int kHangLimitSeconds = 60;
constexpr const char* kUnshare = "/usr/bin/unshare";
// Runs its arguments with an empty file system on /dev.
constexpr const char* kEmptyDev = "mount -t tmpfs tmpfs /dev && exec \"$0\" \"$@\"";
const std::vector<std::string> kWithoutDev = {
    kUnshare, "--user", "--map-root-user", "--mount", "--", "/bin/sh", "-c", kEmptyDev};

}  // namespace

JudgeadaptTest::JudgeadaptTest() : scratch_("judgeadapt-test"), root_(scratch_.path()) {
  fs::create_directory(root_ / "tmp");
  fs::create_directory(root_ / "home");
  tmpdir_ = tmp();
  fs::create_directory(root_ / "feedback");
  fs::create_directory(root_ / "bin");
}

std::string JudgeadaptTest::Write(const std::string& name, const std::string& bytes) {
  return scratch_.Write(name, bytes);
}

std::string JudgeadaptTest::Read(const fs::path& path) const {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return "<missing " + path.string() + ">";
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string JudgeadaptTest::FakeChecker(const std::string& name, const std::string& body) {
  std::string script = "#!/bin/sh\n";
  for (char c : body) {
    if (c == '@')
      script += root_.string();
    else
      script += c;
  }
  std::string path = Write("bin/" + name, script + "\n");
  fs::permissions(path, fs::perms::owner_all);
  return path;
}

bool JudgeadaptTest::HideDev() {
  if (!fs::exists(kUnshare))
    return false;
  std::vector<std::string> probe(kWithoutDev.begin() + 1, kWithoutDev.end());
  probe.push_back("/bin/true");
  testing_support::RunOptions options;
  options.capture_stderr = true;
  dev_hidden_ = testing_support::RunProcess(kUnshare, probe, options).exit_code == 0;
  return dev_hidden_;
}

AdapterResult JudgeadaptTest::Run(const std::vector<std::string>& args,
                                  const std::optional<std::string>& stdin_bytes) {
  ++runs_;  // RunUnder names its files after the runs made before
  testing_support::RunOptions options;
  options.stdin_bytes = stdin_bytes;
  options.working_directory = home().string();
  options.environment = {"TMPDIR=" + tmpdir_.string()};
  options.capture_stderr = true;
  // A guard against a hanging adapter only; no test depends on it.
  options.timeout_seconds = kHangLimitSeconds;
  std::vector<std::string> command = {JUDGEADAPT_BINARY};
  if (dev_hidden_)
    command.insert(command.begin(), kWithoutDev.begin(), kWithoutDev.end());
  command.insert(command.end(), args.begin(), args.end());
  const testing_support::RunResult run = testing_support::RunProcess(
      command.front(), std::vector<std::string>(command.begin() + 1, command.end()), options);

  AdapterResult result;
  result.exit_code = run.exit_code;
  result.out = run.output;
  result.err = run.errors;
  for (const fs::path& dir : {tmp(), home()}) {
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir))
      left.push_back(entry.path().filename().string());
    EXPECT_TRUE(left.empty()) << "left in " << dir << ": " << ::testing::PrintToString(left);
  }
  return result;
}

AdapterResult JudgeadaptTest::RunUnder(const std::string& protocol, const std::string& checker,
                                       const std::string& input, const std::string& output,
                                       const std::vector<std::string>& options) {
  std::string tag = std::to_string(runs_);
  std::string input_path = Write("input." + tag, input);
  std::string output_path = Write("output." + tag, output);
  std::string answer = (root_ / "no-such-answer").string();
  std::string report = (root_ / ("report." + tag)).string();
  std::string message_file = feedback() + "/judgemessage.txt";
  std::string error_file = feedback() + "/judgeerror.txt";
  std::error_code ignored;
  fs::remove(message_file, ignored);
  fs::remove(error_file, ignored);

  std::vector<std::string> args = options;
  args.push_back(protocol);
  args.push_back(checker);
  AdapterResult result;
  if (protocol == "kattis") {
    args.insert(args.end(), {input_path, answer, feedback()});
    result = Run(args, output);
    result.message = Read(message_file);
    result.judge_error_file = Read(error_file);
  } else if (protocol == "cms") {
    // Junk where the correct output goes: reading it in place of the
    // contestant's file would show.
    std::string junk = Write("correct." + tag, "junk\n");
    args.insert(args.end(), {input_path, junk, output_path});
    result = Run(args);
    result.message = result.err;
  } else if (protocol == "ejudge") {
    // With use_info the fourth file is the test's info file, which must
    // stay as it is.
    std::string info = Write("info." + tag, "info\n");
    args.insert(args.end(), {input_path, output_path, answer, info});
    result = Run(args);
    result.message = result.err;
    EXPECT_EQ(Read(info), "info\n");
  } else {
    args.insert(args.end(), {input_path, output_path, answer, report});
    result = Run(args);
    result.message = Read(report);
    EXPECT_EQ(result.message, result.err);
  }
  return result;
}

}  // namespace judgeadapt_test
