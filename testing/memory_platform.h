#pragma once

#include <cerrno>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace reference {

// Files held in memory. A file may be given a position at which one read
// fails with EIO: the data before it is delivered, the read that reaches
// it fails once, and later reads go on from there.
class MemoryFiles final : public platform::Files {
 public:
  void Add(const std::string& name, std::string bytes,
           std::optional<std::size_t> fail_at = std::nullopt);
  // Every close of the file added as `name` gives `error`; the file is
  // closed all the same.
  void FailClose(const std::string& name, int error = EIO);

  int Open(std::string_view name, Handle& handle) override;
  int Read(Handle handle, unsigned char* buffer, std::size_t capacity, std::size_t& got) override;
  int Close(Handle handle) override;

  int open_count(const std::string& name) const;
  int close_count(const std::string& name) const;
  // The reads that delivered bytes of the file.
  int read_count(const std::string& name) const;

 private:
  struct File {
    std::string bytes;
    std::optional<std::size_t> fail_at;
    int close_error = 0;
    int opens = 0;
    int closes = 0;
    int reads = 0;
  };
  struct Stream {
    File* file;
    std::size_t position;
    bool open;
  };
  std::map<std::string, File, std::less<>> files_;
  std::vector<Stream> streams_;
};

// A report channel that keeps what is written. From `fail_from` written
// bytes on, every write fails with `error`.
class MemoryOutput final : public platform::Output {
 public:
  explicit MemoryOutput(std::optional<std::size_t> fail_from = std::nullopt, int error = ENOSPC)
      : fail_from_(fail_from), error_(error) {}

  int Write(const unsigned char* bytes, std::size_t count) override;
  const std::string& text() const { return text_; }

 private:
  std::optional<std::size_t> fail_from_;
  int error_;
  std::string text_;
};

}  // namespace reference
