// Both forms of the regular-file test, the system's and the portable one
// that goes into the one-file sources, built alone with this test each: a
// regular file passes, a link to one too, anything else is refused, and a
// path that leads nowhere is left to the open. Both tell whether two paths
// name one file.
#include "platform/regular_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using platform::CheckRegularFile;
using platform::kNotRegularFile;
using platform::SameFile;

TEST(RegularFile, TellsARegularFileFromEverythingElse) {
  std::string pattern = (fs::temp_directory_path() / "regular-file-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  std::ofstream(dir / "file") << "1\r\n";
  fs::create_symlink(dir / "file", dir / "link");
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);

  EXPECT_EQ(CheckRegularFile((dir / "file").string()), 0);
  EXPECT_EQ(CheckRegularFile((dir / "link").string()), 0);
  EXPECT_EQ(CheckRegularFile(dir.string()), kNotRegularFile);
  EXPECT_EQ(CheckRegularFile((dir / "fifo").string()), kNotRegularFile);
  EXPECT_EQ(CheckRegularFile("/dev/null"), kNotRegularFile);
  EXPECT_EQ(CheckRegularFile((dir / "none").string()), 0);
  fs::remove_all(dir);
}

TEST(RegularFile, TellsWhetherTwoPathsNameOneFile) {
  std::string pattern = (fs::temp_directory_path() / "same-file-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  std::ofstream(dir / "file") << "1\r\n";
  std::ofstream(dir / "other") << "1\r\n";
  fs::create_symlink(dir / "file", dir / "link");
  fs::create_hard_link(dir / "file", dir / "hard");
  fs::create_directory(dir / "sub");
  const std::string file = (dir / "file").string();

  EXPECT_TRUE(SameFile(file, file));
  EXPECT_TRUE(SameFile(file, (dir / "sub" / ".." / "file").string()));
  EXPECT_TRUE(SameFile(file, (dir / "." / "file").string()));
  EXPECT_TRUE(SameFile(file, (dir / "link").string()));
  EXPECT_TRUE(SameFile((dir / "hard").string(), file));
  EXPECT_FALSE(SameFile(file, (dir / "other").string()));
  EXPECT_FALSE(SameFile(file, (dir / "none").string()));
  EXPECT_TRUE(SameFile((dir / "none").string(), (dir / "none").string()));
  EXPECT_FALSE(SameFile((dir / "none").string(), (dir / "gone").string()));
  fs::remove_all(dir);
}

}  // namespace
