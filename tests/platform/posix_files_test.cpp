// The checkers' own file lookup: only a regular file opens, so that a
// checker given a FIFO, a device or a directory under a judge's file name
// fails at once instead of reading it.
#include "platform/posix_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

TEST(OpenRegularFile, OpensOnlyARegularFile) {
  testing_support::TempDir dir;
  const std::string file = dir.Write("file", "1\r\n");
  const std::string link = (dir.path() / "link").string();
  std::filesystem::create_symlink(file, link);
  const std::string fifo = (dir.path() / "fifo").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {file, link}) {
    platform::Files::Handle handle = -1;
    EXPECT_EQ(platform::OpenRegularFile(path, handle), 0) << path;
    EXPECT_EQ(close(handle), 0) << path;
  }
  for (const std::string& path : {fifo, std::string("/dev/null"), dir.path().string()}) {
    platform::Files::Handle handle = -1;
    EXPECT_EQ(platform::OpenRegularFile(path, handle), EACCES) << path;
    EXPECT_EQ(handle, -1) << path;
  }
  platform::Files::Handle handle = -1;
  EXPECT_EQ(platform::OpenRegularFile((dir.path() / "none").string(), handle), ENOENT);
}

}  // namespace
