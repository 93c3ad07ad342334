/*
 * Starts the checker as a child process, gathers its standard output and finds out how it ended.
 * SpawnSetup describes the child's descriptors, directory, process group and signal state;
 * RunChecker then polls the signal descriptor and the pipe until the checker has exited and the
 * pipe is at its end, or until time runs out or a stop is asked for. The child leads its own
 * process group, so one kill reaches it and what it started there. It is reaped last, because its
 * process id names that group.
 */
#include "judgeadapt/checker_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>

#include "judgeadapt/io.h"

// Passed on to posix_spawn, so the checker inherits the adapter's environment.
extern char** environ;

namespace judgeadapt {
namespace {

// Owns the two spawn objects, which the destructor releases; a copy would release them twice.
class SpawnSetup {
 public:
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions_);
    posix_spawnattr_init(&attributes_);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions_);
    posix_spawnattr_destroy(&attributes_);
  }

  // Returns 0 or an errno value.
  int Prepare(const std::string& dir, int report_fd, int null_fd) {
    int error = 0;
    // Keeps the first error and ignores later results, so the calls below need no check of their
    // own.
    auto step = [&error](int result) {
      if (error == 0)
        error = result;
    };
    // The child carries these actions out in order. The descriptors from 3 up are closed after the
    // duplicates are made, since closing them first would take away the sources.
    step(posix_spawn_file_actions_adddup2(&actions_, null_fd, STDIN_FILENO));
    step(posix_spawn_file_actions_adddup2(&actions_, report_fd, STDOUT_FILENO));
    step(posix_spawn_file_actions_adddup2(&actions_, null_fd, STDERR_FILENO));
    // Nothing the judge left open reaches the checker.
    step(posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1));
    step(posix_spawn_file_actions_addchdir_np(&actions_, dir.c_str()));

    // An empty mask, because signals blocked in the adapter would stay blocked across the exec.
    sigset_t empty;
    sigemptyset(&empty);
    // Dispositions the judge set to "ignore" would survive the exec.
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGCHLD, SIGPIPE, SIGALRM, SIGUSR1,
                       SIGUSR2, SIGXFSZ, SIGXCPU})
      sigaddset(&defaults, signal);
    step(posix_spawnattr_setflags(
        &attributes_, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF));
    // Group 0 means a new group whose id is the child's own pid, which is what kill(-pid, ...)
    // relies on.
    step(posix_spawnattr_setpgroup(&attributes_, 0));
    step(posix_spawnattr_setsigmask(&attributes_, &empty));
    step(posix_spawnattr_setsigdefault(&attributes_, &defaults));
    return error;
  }

  const posix_spawn_file_actions_t* actions() const { return &actions_; }
  const posix_spawnattr_t* attributes() const { return &attributes_; }

 private:
  posix_spawn_file_actions_t actions_;
  posix_spawnattr_t attributes_;
};

// Opened here rather than in the spawned child, whose failure would only
// tell that the checker could not be run.
class NullDevice {
 public:
  NullDevice() : fd_(open("/dev/null", O_RDWR | O_CLOEXEC)) {}
  NullDevice(const NullDevice&) = delete;
  ~NullDevice() {
    if (fd_ >= 0)
      close(fd_);
  }
  int fd() const { return fd_; }

 private:
  int fd_;
};

// Owns both ends. A closed end is set to -1, so RunChecker can close one early and the destructor
// will not close it again.
class Pipe {
 public:
  Pipe() = default;
  Pipe(const Pipe&) = delete;
  ~Pipe() {
    CloseRead();
    CloseWrite();
  }
  int Open() { return pipe2(fds_, O_CLOEXEC); }
  int read_fd() const { return fds_[0]; }
  int write_fd() const { return fds_[1]; }
  void CloseRead() { CloseEnd(0); }
  void CloseWrite() { CloseEnd(1); }

 private:
  void CloseEnd(int end) {
    if (fds_[end] >= 0)
      close(fds_[end]);
    fds_[end] = -1;
  }

  int fds_[2] = {-1, -1};
};

bool HasExited(pid_t pid) {
  // Zeroed because waitid also returns 0 when the child is still running; si_pid then stays 0 and
  // does not match.
  siginfo_t info{};
  // WNOWAIT: the group keeps its id until the leftovers are killed.
  return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == pid;
}

}  // namespace

Result<CheckerOutcome> RunChecker(const std::string& checker, const std::string& dir,
                                  int timeout_seconds, SignalWatch& signals, Report& report) {
  // A stop that came in before the start means no checker is started at all.
  if (signals.stop_requested())
    return CheckerOutcome{CheckerOutcome::Kind::kStopped};
  NullDevice null_device;
  if (null_device.fd() < 0)
    return SystemError("cannot open /dev/null for the checker", errno);
  Pipe pipe;
  if (pipe.Open() != 0)
    return SystemError("cannot make a pipe", errno);
  SpawnSetup setup;
  if (int error = setup.Prepare(dir, pipe.write_fd(), null_device.fd()); error != 0)
    return SystemError("cannot prepare the checker's start", error);

  char* argv[] = {const_cast<char*>(checker.c_str()), nullptr};
  pid_t pid = 0;
  if (int error =
          posix_spawn(&pid, checker.c_str(), setup.actions(), setup.attributes(), argv, environ);
      error != 0)
    return SystemError("cannot run " + checker, error);
  // The parent's copy of the write end has to go, or the pipe would never reach its end while the
  // adapter reads it.
  pipe.CloseWrite();

  // The steady clock keeps the limit independent of changes to the system time.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
  bool exited = false;
  bool end_of_report = false;
  std::optional<CheckerOutcome::Kind> cut_short;
  std::string buffer(64 * 1024, '\0');
  // Both conditions are needed: a checker may close its output and go on running, and output may
  // still be in the pipe after it has exited.
  while ((!exited || !end_of_report) && !cut_short) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      cut_short = CheckerOutcome::Kind::kTimedOut;
      break;
    }
    // The pipe stands second so that it can be dropped by passing a count of 1. After its end it
    // would report a hangup at once on each poll and turn the loop into a busy one.
    pollfd watched[2] = {{signals.fd(), POLLIN, 0}, {pipe.read_fd(), POLLIN, 0}};
    // Round up so that the last wait is not a busy one.
    int ready = poll(watched, end_of_report ? 1 : 2, static_cast<int>(left.count()) + 1);
    if (ready < 0 && errno != EINTR) {
      int error = errno;
      kill(-pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      return SystemError("cannot wait for the checker", error);
    }
    // A timeout or an interrupted wait goes round again, where the deadline is checked afresh.
    if (ready <= 0)
      continue;
    if (watched[0].revents != 0) {
      signals.Drain();
      if (signals.stop_requested())
        cut_short = CheckerOutcome::Kind::kStopped;
      if (!exited && HasExited(pid)) {
        exited = true;
        // Killing the rest of the group closes its copies of the write end, so the pipe can reach
        // its end without waiting for the deadline.
        kill(-pid, SIGKILL);
      }
    }
    if (!end_of_report && watched[1].revents != 0) {
      // Reads once per wake-up, at most 65536 bytes, so a checker that writes without pause cannot
      // keep the loop from the deadline and the signals. An interrupted read is tried again; other
      // errors end the report.
      ssize_t n = read(pipe.read_fd(), buffer.data(), buffer.size());
      if (n > 0)
        report.Append(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
      else if (n == 0 || errno != EINTR)
        end_of_report = true;
    }
  }
  pipe.CloseRead();
  report.Finish();

  // Covers a checker cut short while running. It has to precede waitpid, after which the id could
  // belong to another process.
  kill(-pid, SIGKILL);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR)
      return SystemError("cannot learn how the checker ended", errno);
  }
  // Tested before the status, which would show the adapter's own SIGKILL as a checker ended by a
  // signal.
  if (cut_short)
    return CheckerOutcome{*cut_short};
  if (WIFSIGNALED(status))
    return CheckerOutcome{CheckerOutcome::Kind::kSignaled, WTERMSIG(status)};
  return CheckerOutcome{CheckerOutcome::Kind::kExited, WEXITSTATUS(status)};
}

}  // namespace judgeadapt
