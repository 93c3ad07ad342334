/*
 * Makes a private directory for a run and copies the judge's files into it. RunDirectory owns the
 * directory through its path, where an empty path means there is nothing to remove. PlaceFile
 * fills it, waiting on the source and on the signal descriptor together so that a stalled pipe
 * cannot keep the adapter from stopping.
 */
#include "judgeadapt/run_dir.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "judgeadapt/io.h"

namespace judgeadapt {
namespace {

namespace fs = std::filesystem;

// Closes a descriptor on every way out.
class Descriptor {
 public:
  // With `owned` false the descriptor is only borrowed and stays open, as standard input must.
  explicit Descriptor(int fd, bool owned = true) : fd_(fd), owned_(owned) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (owned_ && fd_ >= 0)
      close(fd_);
  }
  int get() const { return fd_; }

  // Closing reports the last write-back error, which must not be lost.
  int Close() {
    int fd = fd_;
    // Forgetting the descriptor first keeps the destructor from closing the same number again.
    fd_ = -1;
    return owned_ && fd >= 0 ? close(fd) : 0;
  }

 private:
  int fd_;
  bool owned_;
};

}  // namespace

Result<RunDirectory> RunDirectory::MakeIn(const std::string& parent_name) {
  std::error_code error;
  fs::path parent = fs::absolute(parent_name, error);
  if (error)
    return Error{"cannot locate " + parent_name + ": " + error.message()};
  // mkdtemp replaces the X's in place, so afterwards the string holds the real path.
  std::string pattern = (parent / "judgeadapt-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr)
    return SystemError("cannot make a directory in " + parent.string(), errno);
  // From here on `dir` owns the directory, so the error return below removes it again.
  RunDirectory dir(pattern);
  // mkdtemp's 0700 passes through the umask; the mode must be exact.
  if (chmod(dir.path_.c_str(), 0700) != 0)
    return SystemError("cannot set the mode of " + dir.path_, errno);
  return dir;
}

Result<RunDirectory> RunDirectory::Create() {
  const char* base = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset. When a set one fails, the next try is the current directory,
  // not /tmp.
  Result<RunDirectory> dir = MakeIn(base != nullptr && *base != '\0' ? base : "/tmp");
  if (dir.ok())
    return dir;
  // A sandbox may inherit a TMPDIR that exists only outside it; its own
  // working directory is then the place it lets us write.
  Result<RunDirectory> here = MakeIn(".");
  if (here.ok())
    return here;
  return Error{dir.error().message + "; " + here.error().message};
}

RunDirectory::RunDirectory(RunDirectory&& other) noexcept : path_(std::move(other.path_)) {
  // A moved-from string may keep its text; clearing it leaves one owner, so the directory is not
  // removed while the new object uses it.
  other.path_.clear();
}

// A destructor can't report a failure, so callers who need to know call Remove() first.
RunDirectory::~RunDirectory() {
  if (!path_.empty()) {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
}

Status RunDirectory::Remove() {
  if (path_.empty())
    return Ok();
  std::error_code error;
  fs::remove_all(path_, error);
  if (error)
    return Error{"cannot remove " + path_ + ": " + error.message()};
  // Cleared only after success: a failed removal is tried again on destruction, and a second
  // Remove() does nothing.
  path_.clear();
  return Ok();
}

Status PlaceFile(const RunDirectory& dir, const char* name,
                 const std::optional<std::string>& source, platform::LineEnds line_ends,
                 SignalWatch& signals) {
  std::string source_name = source ? *source : "standard input";
  Descriptor in(source ? open(source->c_str(), O_RDONLY | O_CLOEXEC) : STDIN_FILENO,
                source.has_value());
  if (in.get() < 0)
    return SystemError("cannot open " + source_name, errno);
  std::string target = dir.path() + "/" + name;
  // O_EXCL|O_NOFOLLOW: a fresh file, never something placed there before.
  Descriptor out(open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      S_IRUSR | S_IWUSR));
  if (out.get() < 0)
    return SystemError("cannot create " + target, errno);

  platform::DosLineEnds dos;
  std::string buffer(64 * 1024, '\0');
  std::string converted;
  for (;;) {
    // No timeout: the wait ends with input, a signal or an error.
    pollfd watched[2] = {{signals.fd(), POLLIN, 0}, {in.get(), POLLIN, 0}};
    if (poll(watched, 2, -1) < 0) {
      if (errno == EINTR)
        continue;
      return SystemError("cannot wait for " + source_name, errno);
    }
    // Signals are looked at before input, so a source that keeps delivering can't put off a stop.
    // SIGCHLD alone lets the copy go on.
    if (watched[0].revents != 0) {
      signals.Drain();
      if (signals.stop_requested())
        return Error{"stopped by a signal while reading " + source_name};
    }
    // Any event counts, not just POLLIN: a hang-up must reach read() to show as end of file.
    if (watched[1].revents == 0)
      continue;
    ssize_t n = read(in.get(), buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0)
      return SystemError("cannot read " + source_name, errno);
    if (n == 0)
      break;
    std::string_view piece(buffer.data(), static_cast<std::size_t>(n));
    // Room for the worst case, where each byte is an LF that grows to CR LF: 65536 bytes read need
    // up to 131072. The count from Convert then cuts the string to size.
    converted.resize(2 * piece.size());
    if (line_ends == platform::LineEnds::kDos)
      converted.resize(dos.Convert(reinterpret_cast<const unsigned char*>(piece.data()),
                                   piece.size(),
                                   reinterpret_cast<unsigned char*>(converted.data())));
    else
      converted.assign(piece);
    if (Status written = WriteAll(out.get(), converted, target); !written.ok())
      return written;
  }
  if (out.Close() != 0)
    return SystemError("cannot write " + target, errno);
  return Ok();
}

}  // namespace judgeadapt
