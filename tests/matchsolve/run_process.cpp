/*
 * Starts a program as a child process and gathers its output, its errors and the way it ended.
 * RunProcess makes the pipes and forks; Exec turns the child into the program, while Exchange in
 * the parent moves the bytes until both outputs are closed, and only then is the child reaped. A
 * descriptor of -1 means closed, and Exchange takes its loop condition from that mark. Trouble on
 * the parent's side goes into `failure`, but a child that cannot change directory or be executed
 * shows up as exit code 127.
 */
#include "tests/matchsolve/run_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace matchsolve_test {
namespace {

constexpr auto kHangLimit = std::chrono::seconds(30);

struct Pipe {
  int read_end = -1;
  int write_end = -1;
};

bool MakePipe(Pipe& pipe) {
  int fds[2];
  // Close-on-exec keeps the raw pipe ends out of the new program; the copies dup2 makes in Exec do
  // not inherit the flag.
  if (pipe2(fds, O_CLOEXEC) != 0)
    return false;
  pipe.read_end = fds[0];
  pipe.write_end = fds[1];
  return true;
}

void CloseFd(int& fd) {
  if (fd >= 0)
    close(fd);
  fd = -1;
}

// Child side: never returns.
[[noreturn]] void Exec(const std::string& binary, const std::vector<std::string>& args,
                       const ProcessOptions& options, const Pipe& in, const Pipe& out,
                       const Pipe& err) {
  dup2(in.read_end, STDIN_FILENO);
  if (options.stdout_to == StdoutTo::kDevFull)
    dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
  else
    dup2(out.write_end, STDOUT_FILENO);
  dup2(err.write_end, STDERR_FILENO);
  // An ignored signal stays ignored across execv, so the parent's SIG_IGN is undone here.
  signal(SIGPIPE, SIG_DFL);
  if (!options.working_directory.empty() && chdir(options.working_directory.c_str()) != 0)
    _exit(127);
  // The directory has already changed, so a relative `binary` is looked up from the new one.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(binary.c_str()));
  for (const std::string& arg : args)
    argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  execv(binary.c_str(), argv.data());
  _exit(127);
}

// Feeds standard input and drains both outputs until both are closed.
void Exchange(pid_t pid, const std::string& input, Pipe& in, Pipe& out, Pipe& err,
              ProcessResult& result) {
  std::size_t written = 0;
  if (input.empty())
    CloseFd(in.write_end);
  // One deadline for the whole exchange: output from the child does not extend it.
  const auto deadline = std::chrono::steady_clock::now() + kHangLimit;
  while (out.read_end >= 0 || err.read_end >= 0) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // The cast truncates, so 0.4 ms left counts as 0. Stopping here also keeps a negative timeout,
    // which means no limit, from poll.
    if (left.count() <= 0) {
      kill(pid, SIGKILL);
      result.failure = "the child hung";
      return;
    }
    pollfd fds[3] = {
        {in.write_end, POLLOUT, 0}, {out.read_end, POLLIN, 0}, {err.read_end, POLLIN, 0}};
    // poll skips negative descriptors and sets their revents to 0, so closed pipes drop out by
    // themselves.
    if (poll(fds, 3, static_cast<int>(left.count())) < 0) {
      if (errno == EINTR)
        continue;
      result.failure = std::string("poll: ") + std::strerror(errno);
      return;
    }
    if (fds[0].revents != 0) {
      ssize_t n = (fds[0].revents & POLLOUT) != 0
                      ? write(in.write_end, input.data() + written, input.size() - written)
                      : -1;
      if (n > 0)
        written += static_cast<std::size_t>(n);
      // A child that stops reading early is no fault.
      if (n < 0 || written == input.size())
        CloseFd(in.write_end);
    }
    Pipe* readers[2] = {&out, &err};
    std::string* sinks[2] = {&result.out, &result.err};
    for (int i = 0; i < 2; ++i) {
      if (fds[i + 1].revents == 0)
        continue;
      char buffer[65536];
      ssize_t n = read(readers[i]->read_end, buffer, sizeof buffer);
      if (n > 0)
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
      else
        CloseFd(readers[i]->read_end);
    }
  }
}

}  // namespace

ProcessResult RunProcess(const std::string& binary, const std::vector<std::string>& args,
                         const ProcessOptions& options) {
  // Writing to a child that has stopped reading must give EPIPE, not kill
  // the test.
  signal(SIGPIPE, SIG_IGN);
  ProcessResult result;
  Pipe in, out, err;
  if (!MakePipe(in) || !MakePipe(out) || !MakePipe(err)) {
    result.failure = std::string("pipe: ") + std::strerror(errno);
    return result;
  }
  pid_t pid = fork();
  if (pid < 0) {
    result.failure = std::string("fork: ") + std::strerror(errno);
    return result;
  }
  if (pid == 0)
    Exec(binary, args, options, in, out, err);
  // While the parent held a write end, its read would never see end of file.
  CloseFd(in.read_end);
  CloseFd(out.write_end);
  CloseFd(err.write_end);
  if (options.stdout_to == StdoutTo::kDevFull)
    CloseFd(out.read_end);

  Exchange(pid, options.stdin_bytes, in, out, err, result);
  // The child may close its outputs before taking all its input; this gives it end of file before
  // the wait.
  CloseFd(in.write_end);
  CloseFd(out.read_end);
  CloseFd(err.read_end);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status))
    result.exit_code = WEXITSTATUS(status);
  if (WIFSIGNALED(status))
    result.signal = WTERMSIG(status);
  return result;
}

}  // namespace matchsolve_test
