#pragma once

#include "judgeadapt/result.h"

namespace judgeadapt {

// Holds the signals that ask the adapter to stop (SIGTERM, SIGINT, SIGHUP,
// SIGQUIT) and SIGCHLD back from delivery and makes them readable on a
// descriptor, so that a judge stopping the adapter still gets the checker
// killed and the run directory removed. They stay held for the rest of
// the process.
class SignalWatch {
 public:
  static Result<SignalWatch> Create();

  SignalWatch(SignalWatch&& other) noexcept;
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(SignalWatch&&) = delete;
  ~SignalWatch();

  // Readable when a signal has arrived.
  int fd() const { return fd_; }
  // Takes every arrived signal; afterwards stop_requested() tells whether
  // one of them asked to stop.
  void Drain();
  bool stop_requested() const { return stop_requested_; }

 private:
  explicit SignalWatch(int fd) : fd_(fd) {}

  int fd_;
  bool stop_requested_ = false;
};

}  // namespace judgeadapt
