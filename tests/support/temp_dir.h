#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// A private temporary directory, removed with everything in it at the end
// of its scope. A directory that cannot be made, or a file that cannot be
// written, fails the test.
class TempDir {
 public:
  explicit TempDir(const std::string& stem = "checkers-test");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // Empty when the directory could not be made.
  const std::filesystem::path& path() const { return path_; }
  // Writes `bytes` into a new file `name` below the directory; its path.
  std::string Write(const std::string& name, const std::string& bytes) const;

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
