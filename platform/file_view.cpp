#include "platform/file_view.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

// The error of a failed library call: errno where the library set it.
int LastError(int fallback) {
  return errno != 0 ? errno : fallback;
}

}  // namespace

std::string DescribeError(int error) {
  if (error == kNotRegularFile)
    return "not a regular file";
  return std::strerror(error);
}

FileView::~FileView() {
  for (Source& source : sources_) {
    if (source.owned && source.stream != nullptr)
      std::fclose(source.stream);
  }
}

int FileView::Serve(std::string_view name, const std::optional<std::string>& path) {
  if (!path) {
    sources_.push_back(Source{.name = std::string(name),
                              .description = "standard input",
                              .stream = stdin,
                              .owned = false});
    return 0;
  }
  // A path that cannot be looked at is left to the open, which says why.
  std::error_code status_error;
  std::filesystem::file_status status = std::filesystem::status(*path, status_error);
  if (!status_error && !std::filesystem::is_regular_file(status))
    return kNotRegularFile;
  errno = 0;
  std::FILE* stream = std::fopen(path->c_str(), "rb");
  if (stream == nullptr)
    return LastError(EACCES);
  // Reads go straight into the checker's buffer, which is large already.
  std::setvbuf(stream, nullptr, _IONBF, 0);
  sources_.push_back(
      Source{.name = std::string(name), .description = *path, .stream = stream, .owned = true});
  return 0;
}

int FileView::Open(std::string_view name, Handle& handle) {
  for (std::size_t i = 0; i < sources_.size(); ++i) {
    if (sources_[i].name != name)
      continue;
    if (sources_[i].handed_out)
      return EBUSY;
    sources_[i].handed_out = true;
    handle = static_cast<Handle>(i);
    return 0;
  }
  return ENOENT;
}

int FileView::Read(Handle handle, unsigned char* buffer, std::size_t capacity, std::size_t& got) {
  Source& source = sources_[static_cast<std::size_t>(handle)];
  int error = line_ends_ == LineEnds::kDos ? ReadDos(source, buffer, capacity, got)
                                           : ReadRaw(source, buffer, capacity, got);
  if (error != 0 && !read_failure_)
    read_failure_ = ReadFailure{source.description, error};
  return error;
}

int FileView::Close(Handle handle) {
  Source& source = sources_[static_cast<std::size_t>(handle)];
  if (!source.owned)
    return 0;
  errno = 0;
  int status = std::fclose(source.stream);
  source.stream = nullptr;
  return status == 0 ? 0 : LastError(EIO);
}

int FileView::ReadRaw(Source& source, unsigned char* buffer, std::size_t capacity,
                      std::size_t& got) {
  errno = 0;
  got = std::fread(buffer, 1, capacity, source.stream);
  if (got < capacity && std::ferror(source.stream))
    return LastError(EIO);
  return 0;
}

int FileView::ReadDos(Source& source, unsigned char* buffer, std::size_t capacity,
                      std::size_t& got) {
  got = 0;
  if (capacity == 0)
    return 0;
  if (source.pending) {
    buffer[0] = *source.pending;
    source.pending.reset();
    got = 1;
    return 0;
  }
  if (capacity == 1) {
    // A CR LF needs room for two.
    unsigned char pair[2];
    std::size_t two = 0;
    int error = ReadDos(source, pair, 2, two);
    if (two == 2)
      source.pending = pair[1];
    buffer[0] = pair[0];
    got = two == 0 ? 0 : 1;
    return error;
  }
  std::size_t raw = 0;
  int error = 0;
  if (source.held.empty()) {
    error = ReadRaw(source, buffer, capacity, raw);
  } else {
    raw = std::min(source.held.size(), capacity);
    std::memcpy(buffer, source.held.data(), raw);
    source.held.erase(source.held.begin(), source.held.begin() + static_cast<std::ptrdiff_t>(raw));
  }
  // Bytes without a bare LF, the common case, are only counted. Those with
  // them keep back what their conversion would push past the end: half the
  // room holds any bytes converted.
  std::size_t bare = source.dos.BareLfs(buffer, raw);
  if (raw + bare > capacity) {
    const std::size_t kept = capacity / 2;
    source.held.insert(source.held.begin(), buffer + kept, buffer + raw);
    raw = kept;
    bare = source.dos.BareLfs(buffer, raw);
  }
  got = source.dos.ConvertInPlace(buffer, raw, bare);
  return error;
}

}  // namespace platform
