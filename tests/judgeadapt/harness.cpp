#include "tests/judgeadapt/harness.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace judgeadapt_test {

JudgeadaptTest::JudgeadaptTest() {
  std::string pattern = (fs::temp_directory_path() / "judgeadapt-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("mkdtemp failed");
  root_ = pattern;
  fs::create_directory(root_ / "tmp");
  fs::create_directory(root_ / "home");
  tmpdir_ = tmp();
  fs::create_directory(root_ / "feedback");
  fs::create_directory(root_ / "bin");
}

JudgeadaptTest::~JudgeadaptTest() {
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

std::string JudgeadaptTest::Write(const std::string& name, const std::string& bytes) {
  fs::path path = root_ / name;
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out)
    throw std::runtime_error("cannot write " + path.string());
  return path.string();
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

AdapterResult JudgeadaptTest::Run(const std::vector<std::string>& args,
                                  const std::optional<std::string>& stdin_bytes) {
  std::string tag = std::to_string(runs_++);
  std::string in_path = stdin_bytes ? Write("stdin." + tag, *stdin_bytes) : "/dev/null";
  std::string out_path = (root_ / ("stdout." + tag)).string();
  std::string err_path = (root_ / ("stderr." + tag)).string();

  std::vector<std::string> env_text;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (std::string_view(*entry).rfind("TMPDIR=", 0) != 0)
      env_text.emplace_back(*entry);
  }
  env_text.push_back("TMPDIR=" + tmpdir_.string());
  std::vector<char*> env;
  for (std::string& entry : env_text)
    env.push_back(entry.data());
  env.push_back(nullptr);
  std::vector<std::string> argv_text = {JUDGEADAPT_BINARY};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : argv_text)
    argv.push_back(arg.data());
  argv.push_back(nullptr);

  pid_t pid = fork();
  if (pid == 0) {
    int in = open(in_path.c_str(), O_RDONLY);
    int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 ||
        chdir(home().c_str()) != 0)
      _exit(126);
    execve(argv[0], argv.data(), env.data());
    _exit(127);
  }
  // A guard against a hanging adapter only; no test depends on it.
  auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > give_up) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      ADD_FAILURE() << "judgeadapt hung";
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }

  AdapterResult result;
  if (WIFEXITED(status))
    result.exit_code = WEXITSTATUS(status);
  result.out = Read(out_path);
  result.err = Read(err_path);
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
