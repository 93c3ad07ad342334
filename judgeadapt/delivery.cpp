/*
 * Puts a verdict's text together and writes it to a file or a standard stream through C stdio.
 * Message adds ReasonLine's text for a judge error. Both WriteFile and the standard stream
 * functions write through WriteStream, and SystemError turns the errno it leaves into an Error.
 * That errno has to be read before another call can change it.
 */
#include "judgeadapt/delivery.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace judgeadapt {
namespace {

Error SystemError(const std::string& what, int error) {
  // A stream can fail without setting errno; EIO then stands in, so that the message does not end
  // in the text for "no error".
  return Error{what + ": " + std::strerror(error != 0 ? error : EIO)};
}

// Writes every byte and flushes; false when the stream took less.
bool WriteStream(std::FILE* stream, std::string_view bytes) {
  errno = 0;
  return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
         std::fflush(stream) == 0;
}

}  // namespace

std::string ReasonLine(const Verdict& verdict) {
  return verdict.program + ": " + verdict.reason + "\n";
}

std::string Message(const Verdict& verdict, const std::string& report_text) {
  if (verdict.kind != Verdict::Kind::kJudgeError)
    return verdict.jury + report_text;
  std::string message = verdict.jury + report_text;
  if (!message.empty() && message.back() != '\n')
    message += '\n';
  return message + ReasonLine(verdict);
}

int CloseStream(std::FILE* stream) {
  return std::fclose(stream);
}

Status WriteFile(const std::string& path, std::string_view bytes, int (*close_stream)(std::FILE*)) {
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr)
    return SystemError("cannot create " + path, errno);
  bool written = WriteStream(file, bytes);
  // Kept before the close, which may overwrite errno. When the write has failed, this first error
  // is reported and not the close's.
  int error = errno;
  // Closing reports a failed write-back, which must not be lost.
  if (close_stream(file) != 0 && written) {
    written = false;
    error = errno;
  }
  if (!written)
    return SystemError("cannot write " + path, error);
  return Ok();
}

Status ToStandardOutput(std::string_view text) {
  if (!WriteStream(stdout, text))
    return SystemError("cannot write standard output", errno);
  return Ok();
}

void ToStandardError(std::string_view text) {
  (void)WriteStream(stderr, text);
}

}  // namespace judgeadapt
