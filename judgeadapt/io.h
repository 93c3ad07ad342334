#pragma once

#include <string>
#include <string_view>

#include "judgeadapt/result.h"

namespace judgeadapt {

// Puts /dev/null on any of descriptors 0 to 2 the judge left closed, so
// that no file or pipe opened later lands on them.
void OpenMissingStandardDescriptors();

Error SystemError(const std::string& what, int error);

// Writes every byte, going on after short writes and interruptions.
Status WriteAll(int fd, std::string_view bytes, const std::string& name);

// Makes or truncates `path` and writes `bytes` into it.
Status WriteFile(const std::string& path, std::string_view bytes);

}  // namespace judgeadapt
