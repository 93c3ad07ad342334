/*
 * Turns signals into readable data: Create() blocks them and opens a signalfd, and Drain() empties
 * it and records whether a stop was asked for.
 */
#include "judgeadapt/signals.h"

#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace judgeadapt {

Result<SignalWatch> SignalWatch::Create() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGCHLD})
    sigaddset(&set, signal);
  // Blocking has to come first, or a signal could still take its default action and end the
  // process.
  if (sigprocmask(SIG_BLOCK, &set, nullptr) != 0)
    return Error{std::string("cannot hold signals: ") + std::strerror(errno)};
  int fd = signalfd(-1, &set, SFD_CLOEXEC | SFD_NONBLOCK);
  if (fd < 0)
    return Error{std::string("cannot watch signals: ") + std::strerror(errno)};
  return SignalWatch(fd);
}

SignalWatch::SignalWatch(SignalWatch&& other) noexcept
    : fd_(other.fd_), stop_requested_(other.stop_requested_) {
  other.fd_ = -1;
}

SignalWatch::~SignalWatch() {
  if (fd_ >= 0)
    close(fd_);
}

void SignalWatch::Drain() {
  signalfd_siginfo info;
  // The descriptor is non-blocking, so read() fails once nothing is pending and the loop ends.
  while (read(fd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
    if (info.ssi_signo != SIGCHLD)
      stop_requested_ = true;
  }
}

}  // namespace judgeadapt
