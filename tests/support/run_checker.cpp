/*
 * Lays a list of entries into a new temporary directory, runs a program there without arguments
 * and deletes the directory again. RunChecker drives it: Lay makes one entry at a time and hands
 * large contents to WriteBulk, which never holds more than one piece in memory. A failure travels
 * upwards as text, and the program is started only if that text is still empty.
 */
#include "tests/support/run_checker.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "testing/random.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kPieceSize = 65536;

void WriteBulk(std::ofstream& out, const Bulk& bulk) {
  if (bulk.fill == Bulk::Fill::kHole) {
    // Seeking past the end leaves a hole that reads as zero bytes.
    out.seekp(static_cast<std::streamoff>(bulk.size), std::ios::cur);
    // Nothing is written yet: the file gets its length from the suffix that Lay writes next, or
    // from resize_file if there is none.
    return;
  }
  if (bulk.fill != Bulk::Fill::kRandom)
    return;
  // Every machine lays the same bytes.
  reference::Random random(bulk.seed);
  std::string piece(kPieceSize, '\0');
  for (std::uint64_t left = bulk.size; left > 0;) {
    // The minimum is taken in 64 bits before narrowing. A size of 100000 gives pieces of 65536 and
    // 34464 bytes.
    std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, piece.size()));
    if (bulk.alphabet.empty()) {
      // Every byte of each draw, lowest first.
      for (std::size_t i = 0; i < n; i += sizeof(std::uint64_t)) {
        std::uint64_t r = random.Next();
        // The bound n cuts the last draw short: with n = 10 the second draw fills bytes 8 and 9
        // alone.
        for (std::size_t k = i; k < std::min(n, i + sizeof r); ++k, r >>= CHAR_BIT)
          piece[k] = static_cast<char>(r & UCHAR_MAX);
      }
    } else {
      for (std::size_t i = 0; i < n; ++i)
        piece[i] = bulk.alphabet[random.Next() % bulk.alphabet.size()];
    }
    out.write(piece.data(), static_cast<std::streamsize>(n));
    left -= n;
  }
}

// Lays one entry; gives why it could not, or "".
std::string Lay(const fs::path& dir, const Entry& entry) {
  const fs::path path = dir / entry.name;
  std::error_code error;
  switch (entry.kind) {
    case Entry::Kind::kFile: {
      {
        // The inner block closes the stream, and so flushes it, before resize_file sets the
        // length.
        std::ofstream out(path, std::ios::binary);
        out.write(entry.bytes.data(), static_cast<std::streamsize>(entry.bytes.size()));
        WriteBulk(out, entry.bulk);
        out.write(entry.bulk.suffix.data(), static_cast<std::streamsize>(entry.bulk.suffix.size()));
        if (!out)
          return "cannot write " + path.string();
      }
      // A hole at the very end is not written by any byte: give the file
      // its full length.
      if (entry.bulk.fill == Bulk::Fill::kHole && entry.bulk.suffix.empty())
        fs::resize_file(path, entry.bytes.size() + entry.bulk.size, error);
      break;
    }
    case Entry::Kind::kDirectory:
      fs::create_directory(path, error);
      break;
    case Entry::Kind::kFifo:
      if (mkfifo(path.c_str(), 0600) != 0)
        return "mkfifo " + path.string() + ": " + std::strerror(errno);
      break;
    case Entry::Kind::kSymlink:
      fs::create_symlink(entry.bytes, path, error);
      break;
  }
  // `error` is set by the filesystem calls alone; a failed write or mkfifo has already returned
  // its own text.
  return error ? path.string() + ": " + error.message() : "";
}

}  // namespace

RunResult RunChecker(const std::string& binary, const std::vector<Entry>& entries,
                     const RunOptions& options) {
  std::string pattern = (fs::temp_directory_path() / "checker-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    RunResult result;
    result.failure = std::string("mkdtemp: ") + std::strerror(errno);
    ADD_FAILURE() << result.failure;
    return result;
  }
  const fs::path dir = pattern;
  std::string failure;
  // Order matters: an entry inside a directory must come after that directory, as no parent is
  // made for it. After the first failure the rest are skipped.
  for (const Entry& entry : entries) {
    if (failure.empty())
      failure = Lay(dir, entry);
  }
  RunResult result;
  if (failure.empty()) {
    RunOptions in_dir = options;
    in_dir.working_directory = dir.string();
    result = RunProcess(binary, {}, in_dir);
  } else {
    result.failure = failure;
    ADD_FAILURE() << failure;
  }
  // A failed removal leaves the result of the run as it is.
  std::error_code ignored;
  fs::remove_all(dir, ignored);
  return result;
}

// A CR already in the text is kept, so "\r\n" would become "\r\r\n".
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
