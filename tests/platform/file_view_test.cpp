// The file view a judge's files reach a checker through: the bytes as they
// are, whatever size the checker's reads have, and the files that must be
// refused before a checker could hang on them.
#include "platform/file_view.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

using platform::FileView;

// Files whose line ends the CR LF rule would change, and one it would not.
const std::string kFiles[] = {"2\nAB\r\nC\rD\n\n", "\r\r\n\n\r", "\n", "x\x1a\r", ""};

// Everything the view gives for `name`, in reads of `capacity` bytes.
std::string ReadAll(FileView& view, const char* name, std::size_t capacity) {
  platform::Files::Handle handle = -1;
  EXPECT_EQ(view.Open(name, handle), 0);
  std::string bytes;
  std::string buffer(capacity, '\0');
  for (;;) {
    std::size_t got = 0;
    EXPECT_EQ(view.Read(handle, reinterpret_cast<unsigned char*>(buffer.data()), capacity, got), 0);
    EXPECT_LE(got, capacity);
    if (got == 0)
      break;
    bytes.append(buffer, 0, got);
  }
  EXPECT_EQ(view.Close(handle), 0);
  return bytes;
}

// The view gives the bytes as they are: the reader that CRs matter to
// applies a line-end rule itself.
TEST(FileView, GivesTheBytesAsTheyAreWhateverTheReadSize) {
  testing_support::TempDir dir;
  for (const std::string& raw : kFiles) {
    std::string path = dir.Write("in", raw);
    for (std::size_t capacity = 1; capacity <= raw.size() + 2; ++capacity) {
      FileView view;
      ASSERT_EQ(view.Serve("match.in", path), 0);
      EXPECT_EQ(ReadAll(view, "match.in", capacity), raw)
          << testing::PrintToString(raw) << " in reads of " << capacity;
    }
    std::filesystem::remove(path);
  }
}

// The FIFO comes last: were it let through, its open would wait for a
// writer for good.
TEST(FileView, RefusesWhatIsNoRegularFileAndWhatIsMissing) {
  testing_support::TempDir dir;
  std::string fifo = (dir.path() / "fifo").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  FileView view;
  ASSERT_EQ(view.Serve("match.in", dir.path().string()), platform::kNotRegularFile);
  ASSERT_EQ(view.Serve("match.in", "/dev/null"), platform::kNotRegularFile);
  EXPECT_EQ(view.Serve("match.in", fifo), platform::kNotRegularFile);
  EXPECT_EQ(view.Serve("match.in", (dir.path() / "none").string()), ENOENT);
  EXPECT_EQ(platform::DescribeError(platform::kNotRegularFile), "not a regular file");
  EXPECT_EQ(platform::DescribeError(ENOENT), "No such file or directory");
}

TEST(FileView, EachNameOpensOnceAndOtherNamesAreMissing) {
  testing_support::TempDir dir;
  FileView view;
  ASSERT_EQ(view.Serve("match.in", dir.Write("in", "1\r\n")), 0);
  ASSERT_EQ(view.Serve("MATCH.OUT", dir.Write("out", "0\r\n")), 0);
  EXPECT_EQ(ReadAll(view, "MATCH.OUT", 64), "0\r\n");
  platform::Files::Handle handle = -1;
  EXPECT_EQ(view.Open("MATCH.OUT", handle), EBUSY);
  EXPECT_EQ(view.Open("match.out", handle), ENOENT);
  EXPECT_EQ(view.Open("lazy.in", handle), ENOENT);
  EXPECT_EQ(ReadAll(view, "match.in", 64), "1\r\n");
}

// /proc/self/mem is a regular file whose first page is never mapped, so
// its first read fails as a bad disk would; a link to it fails as well,
// named by its own path.
TEST(FileView, KeepsTheFirstFailedReadOfAServedFile) {
  testing_support::TempDir dir;
  const std::string link = (dir.path() / "mem").string();
  std::filesystem::create_symlink("/proc/self/mem", link);
  FileView view;
  ASSERT_EQ(view.Serve("match.in", std::string("/proc/self/mem")), 0);
  ASSERT_EQ(view.Serve("MATCH.OUT", link), 0);
  unsigned char buffer[64];
  for (const char* name : {"match.in", "MATCH.OUT"}) {
    platform::Files::Handle handle = -1;
    ASSERT_EQ(view.Open(name, handle), 0);
    std::size_t got = 0;
    EXPECT_EQ(view.Read(handle, buffer, sizeof buffer, got), EIO);
  }
  ASSERT_TRUE(view.read_failure().has_value());
  EXPECT_EQ(view.read_failure()->source, "/proc/self/mem");
  EXPECT_EQ(view.read_failure()->error, EIO);
}

// A close that fails is told, as a bad disk's can be. The descriptor is
// closed behind the view's back: the one a file opened next gets is the
// lowest free, so the served file takes the one that was just freed.
TEST(FileView, TellsAFailedCloseOfAServedFile) {
  testing_support::TempDir dir;
  const std::string path = dir.Write("in", "1\r\n");
  const int probe = open(path.c_str(), O_RDONLY);
  ASSERT_GE(probe, 0);
  ASSERT_EQ(close(probe), 0);
  FileView view;
  ASSERT_EQ(view.Serve("match.in", path), 0);
  platform::Files::Handle handle = -1;
  ASSERT_EQ(view.Open("match.in", handle), 0);
  struct stat served;
  struct stat file;
  ASSERT_EQ(fstat(probe, &served), 0);
  ASSERT_EQ(stat(path.c_str(), &file), 0);
  ASSERT_EQ(served.st_ino, file.st_ino);
  ASSERT_EQ(close(probe), 0);
  EXPECT_EQ(view.Close(handle), EBADF);
}

}  // namespace
