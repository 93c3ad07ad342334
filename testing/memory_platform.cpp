/*
 * Serves files from strings in memory, counts how they are used, and collects output up to a
 * chosen point of failure. A handle is an index into a list of streams that only grows, and each
 * stream points at its file's entry in the map. The counts and the pending read failure therefore
 * belong to the file and are shared by its streams, while the position is the stream's own.
 */
#include "testing/memory_platform.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace reference {

void MemoryFiles::Add(const std::string& name, std::string bytes,
                      std::optional<std::size_t> fail_at) {
  files_[name] = File{std::move(bytes), fail_at};
}

void MemoryFiles::FailClose(const std::string& name, int error) {
  if (auto it = files_.find(name); it != files_.end())
    it->second.close_error = error;
}

int MemoryFiles::Open(std::string_view name, Handle& handle) {
  auto it = files_.find(name);
  if (it == files_.end())
    return ENOENT;
  ++it->second.opens;
  // std::map doesn't move its entries, so this pointer holds while more files are added.
  streams_.push_back(Stream{&it->second, 0, true});
  handle = static_cast<Handle>(streams_.size() - 1);
  return 0;
}

int MemoryFiles::Read(Handle handle, unsigned char* buffer, std::size_t capacity,
                      std::size_t& got) {
  Stream& stream = streams_.at(static_cast<std::size_t>(handle));
  if (!stream.open)
    return EBADF;
  File& file = *stream.file;
  std::size_t end = file.bytes.size();
  // With 10 bytes, fail_at 4 and capacity 8, the first read gives 4 bytes, the second gives EIO
  // and clears fail_at, and the third goes on from byte 4.
  if (file.fail_at && stream.position <= *file.fail_at) {
    if (stream.position == *file.fail_at) {
      file.fail_at.reset();
      return EIO;
    }
    end = std::min(end, *file.fail_at);
  }
  got = std::min(capacity, end - stream.position);
  std::memcpy(buffer, file.bytes.data() + stream.position, got);
  stream.position += got;
  file.reads += got > 0 ? 1 : 0;
  return 0;
}

int MemoryFiles::Close(Handle handle) {
  Stream& stream = streams_.at(static_cast<std::size_t>(handle));
  if (!stream.open)
    return EBADF;
  stream.open = false;
  ++stream.file->closes;
  return stream.file->close_error;
}

int MemoryFiles::open_count(const std::string& name) const {
  auto it = files_.find(name);
  return it == files_.end() ? 0 : it->second.opens;
}

int MemoryFiles::close_count(const std::string& name) const {
  auto it = files_.find(name);
  return it == files_.end() ? 0 : it->second.closes;
}

int MemoryFiles::read_count(const std::string& name) const {
  auto it = files_.find(name);
  return it == files_.end() ? 0 : it->second.reads;
}

int MemoryOutput::Write(const unsigned char* bytes, std::size_t count) {
  // With fail_from 5 and 3 bytes kept, a write of 4 keeps 2 more and fails.
  if (fail_from_ && text_.size() + count > *fail_from_) {
    text_.append(reinterpret_cast<const char*>(bytes),
                 *fail_from_ - std::min(*fail_from_, text_.size()));
    return error_;
  }
  text_.append(reinterpret_cast<const char*>(bytes), count);
  return 0;
}

}  // namespace reference
