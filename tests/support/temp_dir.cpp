/*
 * Makes a directory under a unique name, writes files into it and deletes it on destruction. An
 * empty path_ marks a failed creation, and the destructor then removes nothing.
 */
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

namespace testing_support {

namespace fs = std::filesystem;

TempDir::TempDir(const std::string& stem) {
  std::string pattern = (fs::temp_directory_path() / (stem + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) != nullptr)
    path_ = pattern;
  else
    ADD_FAILURE() << "cannot make a directory like " << pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  if (!path_.empty())
    fs::remove_all(path_, ignored);
}

// Truncates an existing file of that name; directories within `name` must already exist.
std::string TempDir::Write(const std::string& name, const std::string& bytes) const {
  const fs::path file = path_ / name;
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out)
    ADD_FAILURE() << "cannot write " << file;
  return file.string();
}

}  // namespace testing_support
