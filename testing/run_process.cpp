/*
 * Runs a program as a child process, passes bytes between it and the caller, and reports how it
 * ended. RunChild prepares arguments, environment, pipes and temporary files before the fork, so
 * the child only has to redirect descriptors and call execve. In the parent, Exchange moves data
 * until the pipes close, and Reap then waits for the child's end; both work against one deadline.
 * A failure during preparation is put into the result and keeps the fork from happening, but the
 * clean-up runs all the same.
 */
#include "testing/run_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

extern char** environ;

namespace testing_support {
namespace {

constexpr std::size_t kReadSize = 65536;
// The program that takes a child's peak; empty where none was built.
constexpr const char* kPeakMemoryBinary = PEAK_MEMORY_BINARY;
constexpr auto kReapPause = std::chrono::milliseconds(1);

struct Pipe {
  int read_end = -1;
  int write_end = -1;
};

// Marks the descriptor as closed with -1, so a second close does nothing and Exchange can tell a
// finished pipe from a live one.
void CloseFd(int& fd) {
  if (fd >= 0)
    close(fd);
  fd = -1;
}

void ClosePipe(Pipe& pipe) {
  CloseFd(pipe.read_end);
  CloseFd(pipe.write_end);
}

bool MakePipe(Pipe& pipe) {
  int fds[2];
  // Close-on-exec drops the child's spare copies at execve; a child holding the write end of its
  // own input would never see the end of it.
  if (pipe2(fds, O_CLOEXEC) != 0)
    return false;
  pipe.read_end = fds[0];
  pipe.write_end = fds[1];
  return true;
}

// The caller's environment with `overrides` in place of the variables they
// name; the strings must outlive the run.
std::vector<std::string> Environment(const std::vector<std::string>& overrides) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text = *entry;
    bool replaced = false;
    // The '=' is part of the comparison, so an override of PATH replaces PATH=... but leaves
    // PATH_EXTRA=... alone.
    for (const std::string& o : overrides)
      replaced = replaced || text.substr(0, text.find('=') + 1) == o.substr(0, o.find('=') + 1);
    if (!replaced)
      entries.emplace_back(text);
  }
  entries.insert(entries.end(), overrides.begin(), overrides.end());
  return entries;
}

// The result points into `strings` and ends with the null that execve needs, so `strings` must not
// change while it is in use.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings)
    pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A temporary file for the child to write; its name, or empty.
std::string TemporaryFile(const char* stem, int& fd, RunResult& result) {
  std::string path = (std::filesystem::temp_directory_path() / stem).string() + "-XXXXXX";
  // mkostemp writes the final name over the X's in `path`.
  fd = mkostemp(path.data(), O_CLOEXEC);
  if (fd >= 0)
    return path;
  result.failure = std::string("mkostemp: ") + std::strerror(errno);
  return "";
}

// Child side: never returns.
[[noreturn]] void Exec(char* const* argv, char* const* envp, const RunOptions& options,
                       const Pipe& in, const Pipe& out, const Pipe& err, int file_out) {
  // dup2 gives copies without close-on-exec, so these survive execve while the originals close.
  if (options.stdin_bytes)
    dup2(in.read_end, STDIN_FILENO);
  else if (options.stdin_file.empty())
    dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
  switch (options.stdout_mode) {
    case Stdout::kClosed:
      close(STDOUT_FILENO);
      break;
    case Stdout::kDevFull:
      dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
      break;
    case Stdout::kPipe:
    case Stdout::kBrokenPipe:
      dup2(out.write_end, STDOUT_FILENO);
      break;
    case Stdout::kRegularFile:
      dup2(file_out, STDOUT_FILENO);
      break;
  }
  if (options.capture_stderr)
    dup2(err.write_end, STDERR_FILENO);
  // An ignored signal stays ignored across execve, and RunChild may have ignored SIGPIPE in the
  // caller.
  signal(SIGPIPE, SIG_DFL);
  if (!options.working_directory.empty() && chdir(options.working_directory.c_str()) != 0)
    _exit(127);
  // This comes after chdir, so a relative name is looked up in the working directory.
  if (!options.stdin_bytes && !options.stdin_file.empty()) {
    const int file = open(options.stdin_file.c_str(), O_RDONLY);
    if (file < 0 || dup2(file, STDIN_FILENO) < 0)
      _exit(127);
    close(file);
  }
  execve(argv[0], argv, envp);
  // Reached only when execve fails; the caller then sees an ordinary exit with code 127.
  _exit(127);
}

// Feeds standard input and drains the outputs until all are closed or the
// deadline passes.
void Exchange(const std::string& input, std::chrono::steady_clock::time_point deadline, Pipe& in,
              Pipe& out, Pipe& err, RunResult& result) {
  std::size_t written = 0;
  if (input.empty())
    CloseFd(in.write_end);
  while (in.write_end >= 0 || out.read_end >= 0 || err.read_end >= 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      result.timed_out = true;
      return;
    }
    // poll skips negative descriptors and leaves their revents at 0, so closed pipes keep their
    // places in the array.
    pollfd fds[3] = {
        {in.write_end, POLLOUT, 0}, {out.read_end, POLLIN, 0}, {err.read_end, POLLIN, 0}};
    if (poll(fds, 3, static_cast<int>(left.count())) < 0) {
      if (errno == EINTR)
        continue;
      result.failure = std::string("poll: ") + std::strerror(errno);
      return;
    }
    if (fds[0].revents != 0) {
      // Without POLLOUT the event is an error, such as a reader that has gone, and -1 closes the
      // pipe.
      const ssize_t n = (fds[0].revents & POLLOUT) != 0
                            ? write(in.write_end, input.data() + written, input.size() - written)
                            : -1;
      if (n > 0)
        written += static_cast<std::size_t>(n);
      // A child that stops reading early is no fault.
      if (n < 0 || written == input.size())
        CloseFd(in.write_end);
    }
    Pipe* readers[2] = {&out, &err};
    std::string* sinks[2] = {&result.output, &result.errors};
    for (int i = 0; i < 2; ++i) {
      // A hang-up also leads to a read, so bytes left in the pipe are taken before a read of 0
      // closes it.
      if (fds[i + 1].revents == 0)
        continue;
      char buffer[kReadSize];
      const ssize_t n = read(readers[i]->read_end, buffer, sizeof buffer);
      if (n > 0)
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
      else
        CloseFd(readers[i]->read_end);
    }
  }
}

// Waits for the child's end, killing it at the deadline.
void Reap(pid_t pid, std::chrono::steady_clock::time_point deadline, RunResult& result) {
  if (result.timed_out)
    kill(pid, SIGKILL);
  int status = 0;
  for (;;) {
    // A child can close its outputs and still run, so the wait does not block and the deadline is
    // checked between tries. A result of 0 means it is still running.
    const pid_t got = waitpid(pid, &status, WNOHANG);
    if (got == pid)
      break;
    if (got < 0 && errno != EINTR) {
      result.failure = std::string("wait4: ") + std::strerror(errno);
      return;
    }
    // The loop goes on after the kill, since the child must still be collected; timed_out keeps it
    // from being killed again on each turn.
    if (!result.timed_out && std::chrono::steady_clock::now() >= deadline) {
      result.timed_out = true;
      kill(pid, SIGKILL);
    }
    usleep(std::chrono::microseconds(kReapPause).count());
  }
  if (WIFEXITED(status))
    result.exit_code = WEXITSTATUS(status);
  if (WIFSIGNALED(status))
    result.signal = WTERMSIG(status);
}

}  // namespace

RunResult RunChild(const std::string& binary, const std::vector<std::string>& args,
                   const RunOptions& options) {
  RunResult result;
  std::vector<std::string> argv_text = {binary};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  std::string peak_path;
  if (options.measure_peak_memory && *kPeakMemoryBinary == '\0')
    result.failure = "built without the peak memory program";
  if (options.measure_peak_memory && result.failure.empty()) {
    int peak_fd = -1;
    peak_path = TemporaryFile("peak", peak_fd, result);
    if (peak_fd >= 0)
      close(peak_fd);
    // The command becomes the measuring program, its result file, the binary and then the
    // arguments. This must come before Pointers, as the insertion moves the strings.
    argv_text.insert(argv_text.begin(), {kPeakMemoryBinary, peak_path});
  }
  std::vector<std::string> env_text = Environment(options.environment);
  const std::vector<char*> argv = Pointers(argv_text);
  const std::vector<char*> envp = Pointers(env_text);

  if (options.stdin_bytes) {
    // Writing to a child that has stopped reading must give EPIPE, not kill
    // the caller.
    signal(SIGPIPE, SIG_IGN);
  }
  Pipe in, out, err;
  if ((options.stdin_bytes && !MakePipe(in)) || !MakePipe(out) ||
      (options.capture_stderr && !MakePipe(err))) {
    result.failure = std::string("pipe: ") + std::strerror(errno);
  }
  std::string file_out_path;
  int file_out = -1;
  if (options.stdout_mode == Stdout::kRegularFile)
    file_out_path = TemporaryFile("stdout", file_out, result);
  // With no reader before the child starts, its first write fails.
  if (options.stdout_mode == Stdout::kBrokenPipe)
    CloseFd(out.read_end);
  // After an earlier failure pid is -1 without a fork, and the code below only cleans up.
  const pid_t pid = result.failure.empty() ? fork() : -1;
  if (pid == 0)
    Exec(argv.data(), envp.data(), options, in, out, err, file_out);
  if (pid < 0 && result.failure.empty())
    result.failure = std::string("fork: ") + std::strerror(errno);
  // The parent must give up the child's ends: while it holds a write end open, reading that pipe
  // never reaches its end.
  CloseFd(in.read_end);
  CloseFd(out.write_end);
  CloseFd(err.write_end);
  if (options.stdout_mode != Stdout::kPipe)
    CloseFd(out.read_end);

  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(options.timeout_seconds);
  if (pid > 0)
    Exchange(options.stdin_bytes.value_or(""), deadline, in, out, err, result);
  ClosePipe(in);
  ClosePipe(out);
  ClosePipe(err);
  if (pid > 0)
    Reap(pid, deadline, result);
  std::error_code ignored;
  if (file_out >= 0) {
    close(file_out);
    // Read only after Reap, when the child has ended and written what it will.
    result.output = ReadWhole(file_out_path);
    std::filesystem::remove(file_out_path, ignored);
  }
  if (!peak_path.empty()) {
    // Empty text gives 0.
    result.peak_memory_kb = std::atol(ReadWhole(peak_path).c_str());
    std::filesystem::remove(peak_path, ignored);
  }
  if (result.timed_out)
    result.failure = "killed after " + std::to_string(options.timeout_seconds) + " s";
  return result;
}

}  // namespace testing_support
