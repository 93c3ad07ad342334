/*
 * Keeps a table of named C streams, which Serve fills before they are read. Open looks a name up
 * and gives its index as the handle, and Read and Close index the table with it, so it must come
 * from Open. Stream calls whose failure is reported clear errno first, so that an older error is
 * not taken for theirs.
 */
#include "platform/file_view.h"

#include <cerrno>
#include <cstring>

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
    sources_.push_back(Source{std::string(name), "standard input", stdin, /*owned=*/false});
    return 0;
  }
  if (CheckRegularFile(*path) != 0)
    return kNotRegularFile;
  errno = 0;
  std::FILE* stream = std::fopen(path->c_str(), "rb");
  if (stream == nullptr)
    return LastError(EACCES);
  // Reads go straight into the checker's buffer, which is large already.
  std::setvbuf(stream, nullptr, _IONBF, 0);
  sources_.push_back(Source{std::string(name), *path, stream, /*owned=*/true});
  return 0;
}

int FileView::Open(std::string_view name, Handle& handle) {
  for (std::size_t i = 0; i < sources_.size(); ++i) {
    if (sources_[i].name != name)
      continue;
    Source& source = sources_[i];
    // Close leaves this flag set, so a name stays busy even after its handle is closed.
    if (source.handed_out)
      return EBUSY;
    source.handed_out = true;
    handle = static_cast<Handle>(i);
    return 0;
  }
  return ENOENT;
}

int FileView::Read(Handle handle, unsigned char* buffer, std::size_t capacity, std::size_t& got) {
  Source& source = sources_[static_cast<std::size_t>(handle)];
  errno = 0;
  got = std::fread(buffer, 1, capacity, source.stream);
  // A short read alone is the end of the file and succeeds, perhaps with `got` 0; the stream's
  // error flag tells a failure.
  if (got < capacity && std::ferror(source.stream)) {
    const int error = LastError(EIO);
    if (!read_failure_)
      read_failure_ = ReadFailure{source.description, error};
    return error;
  }
  return 0;
}

int FileView::Close(Handle handle) {
  Source& source = sources_[static_cast<std::size_t>(handle)];
  if (!source.owned)
    return 0;
  errno = 0;
  int status = std::fclose(source.stream);
  // The destructor skips a null stream, so the file is not closed twice, even where fclose failed.
  source.stream = nullptr;
  return status == 0 ? 0 : LastError(EIO);
}

}  // namespace platform
