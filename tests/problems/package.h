#pragma once

// What the package tests share: the tasks, the built submissions, the
// validators' exit codes and the packages' files.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace problems_test {

namespace fs = std::filesystem;

// The tasks by their problem ids, the names of their packages.
inline constexpr const char* kTasks[] = {"lazy", "match"};

// A submission built from a package's submissions/VERDICT/NAME.cpp.
struct Submission {
  const char* task;
  const char* name;  // "accepted/greedy"
  const char* binary;
};

inline void PrintTo(const Submission& s, std::ostream* out) {
  *out << s.task << " " << s.name;
}

inline constexpr Submission kSubmissions[] = {
#include "submissions.inc"
};

inline constexpr int kAccepted = 42;
inline constexpr int kRejected = 43;

fs::path PackageDir(const std::string& task);
fs::path ValidatorDir(const fs::path& package, const std::string& task);
std::string ReadFile(const fs::path& path);

// Every .in under the package's data/, in name order.
std::vector<fs::path> Inputs(const std::string& task);

// The value at `key` ("limits.memory") of a YAML file, read by PyYAML and
// written as JSON ("256", "\"0,1\""); empty when the file has none.
std::string YamlValue(const fs::path& file, const std::string& key);

// The name of a test case as a judge shows it: "secret/09-long-answer".
std::string CaseName(const fs::path& input);

struct Verdict {
  int exit_code = -1;
  std::string message;  // feedback/judgemessage.txt
};

// The package's output validator run as the judges run it: the program of
// its validator.cpp with the input, the answer file, a fresh feedback
// directory and the package's `flags`, and `output` on standard input.
Verdict Validate(const fs::path& validator_dir, const fs::path& input, const std::string& output,
                 const std::vector<std::string>& flags = {});

// Standard output of `binary` run with the input on standard input.
std::string OutputOf(const std::string& binary, const fs::path& input);

// A fresh directory, removed with everything in it at the end of its scope.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

struct ZipEntry {
  std::string name;
  unsigned mode = 0;  // the Unix permission bits stored with the entry
};

// The entries of a zip's central directory; empty when it cannot be read.
std::vector<ZipEntry> ZipEntries(const fs::path& zip);

}  // namespace problems_test
