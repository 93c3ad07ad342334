#pragma once

#include <string>

namespace platform {

// The code an open gives for a path that leads to no regular file.
inline constexpr int kNotRegularFile = -1;

// kNotRegularFile when `path` leads to a directory, a FIFO, a device or
// anything else that is no regular file, so that nothing can hang on it;
// else 0, also when the path cannot be looked at: the open then says why.
int CheckRegularFile(const std::string& path);

// Whether `a` and `b` name one file: when both exist, whether they are the
// same file by whatever path; else whether the paths are written alike.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace platform
