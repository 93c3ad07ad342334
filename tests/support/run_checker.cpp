#include "tests/support/run_checker.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace testing_support {
namespace {

namespace fs = std::filesystem;

void WriteBulk(std::ofstream& out, const Bulk& bulk) {
  if (bulk.fill == Bulk::Fill::kHole) {
    // Seeking past the end leaves a hole that reads as zero bytes.
    out.seekp(static_cast<std::streamoff>(bulk.size), std::ios::cur);
    return;
  }
  if (bulk.fill != Bulk::Fill::kRandom)
    return;
  // mt19937_64's sequence is fixed by the standard, so every machine lays
  // the same bytes.
  std::mt19937_64 random(bulk.seed);
  std::string piece(1 << 16, '\0');
  for (std::uint64_t left = bulk.size; left > 0;) {
    std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, piece.size()));
    if (bulk.alphabet.empty()) {
      for (std::size_t i = 0; i < n; i += 8) {
        std::uint64_t r = random();
        for (std::size_t k = i; k < std::min(n, i + 8); ++k, r >>= 8)
          piece[k] = static_cast<char>(r & 0xFF);
      }
    } else {
      for (std::size_t i = 0; i < n; ++i)
        piece[i] = bulk.alphabet[random() % bulk.alphabet.size()];
    }
    out.write(piece.data(), static_cast<std::streamsize>(n));
    left -= n;
  }
}

void Lay(const fs::path& dir, const Entry& entry) {
  fs::path path = dir / entry.name;
  switch (entry.kind) {
    case Entry::Kind::kFile: {
      {
        std::ofstream out(path, std::ios::binary);
        out.write(entry.bytes.data(), static_cast<std::streamsize>(entry.bytes.size()));
        WriteBulk(out, entry.bulk);
        out.write(entry.bulk.suffix.data(), static_cast<std::streamsize>(entry.bulk.suffix.size()));
        if (!out)
          throw std::runtime_error("cannot write " + path.string());
      }
      // A hole at the very end is not written by any byte: give the file
      // its full length.
      if (entry.bulk.fill == Bulk::Fill::kHole && entry.bulk.suffix.empty())
        fs::resize_file(path, entry.bytes.size() + entry.bulk.size);
      break;
    }
    case Entry::Kind::kDirectory:
      fs::create_directory(path);
      break;
    case Entry::Kind::kFifo:
      if (mkfifo(path.c_str(), 0600) != 0)
        throw std::runtime_error("mkfifo failed");
      break;
    case Entry::Kind::kSymlink:
      fs::create_symlink(entry.bytes, path);
      break;
  }
}

// Child side: never returns.
[[noreturn]] void Exec(const std::string& binary, const fs::path& dir, int stdout_fd, Stdout mode) {
  int null_in = open("/dev/null", O_RDONLY);
  dup2(null_in, STDIN_FILENO);
  switch (mode) {
    case Stdout::kClosed:
      close(STDOUT_FILENO);
      break;
    case Stdout::kDevFull:
      dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
      break;
    case Stdout::kPipe:
    case Stdout::kBrokenPipe:
    case Stdout::kRegularFile:
      dup2(stdout_fd, STDOUT_FILENO);
      break;
  }
  signal(SIGPIPE, SIG_DFL);
  if (chdir(dir.c_str()) != 0)
    _exit(127);
  execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
  _exit(127);
}

}  // namespace

RunResult RunChecker(const std::string& binary, const std::vector<Entry>& entries,
                     const RunOptions& options) {
  std::string pattern = (fs::temp_directory_path() / "checker-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("mkdtemp failed");
  fs::path dir = pattern;
  for (const Entry& entry : entries)
    Lay(dir, entry);

  int pipe_fds[2];
  if (pipe2(pipe_fds, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe failed");
  if (options.stdout_mode == Stdout::kBrokenPipe) {
    close(pipe_fds[0]);
    pipe_fds[0] = -1;
  }
  const std::string report_path = pattern + ".stdout";
  int report_fd = -1;
  if (options.stdout_mode == Stdout::kRegularFile) {
    report_fd = open(report_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (report_fd < 0)
      throw std::runtime_error("cannot create " + report_path);
  }
  pid_t pid = fork();
  if (pid == 0)
    Exec(binary, dir, report_fd >= 0 ? report_fd : pipe_fds[1], options.stdout_mode);
  close(pipe_fds[1]);

  RunResult result;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.timeout_seconds);
  if (pipe_fds[0] >= 0) {
    for (;;) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) {
        result.timed_out = true;
        break;
      }
      pollfd p{pipe_fds[0], POLLIN, 0};
      int ready = poll(&p, 1, static_cast<int>(left.count()));
      if (ready < 0 && errno == EINTR)
        continue;
      if (ready <= 0)
        continue;
      char buffer[65536];
      ssize_t n = read(pipe_fds[0], buffer, sizeof buffer);
      if (n <= 0)
        break;
      result.output.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipe_fds[0]);
  }

  int status = 0;
  rusage usage{};
  if (result.timed_out)
    kill(pid, SIGKILL);
  while (wait4(pid, &status, WNOHANG, &usage) != pid) {
    if (!result.timed_out && std::chrono::steady_clock::now() >= deadline) {
      result.timed_out = true;
      kill(pid, SIGKILL);
    }
    usleep(1000);
  }
  if (WIFEXITED(status))
    result.exit_code = WEXITSTATUS(status);
  if (WIFSIGNALED(status))
    result.signal = WTERMSIG(status);
  result.peak_memory_kb = usage.ru_maxrss;
  if (report_fd >= 0) {
    close(report_fd);
    std::ifstream report(report_path, std::ios::binary);
    result.output.assign(std::istreambuf_iterator<char>(report), {});
    fs::remove(report_path);
  }

  std::error_code ignored;
  fs::remove_all(dir, ignored);
  return result;
}

std::string Dos(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n')
      out += '\r';
    out += c;
  }
  return out;
}

}  // namespace testing_support
