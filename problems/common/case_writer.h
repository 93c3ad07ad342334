#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace problems {

// Writes test inputs into a package's data folder: NAME.in under GROUP
// ("sample" or "secret"). The answers are the reference tools', added when
// the package is made.
class CaseWriter {
 public:
  explicit CaseWriter(std::filesystem::path data) : data_(std::move(data)) {}

  void Write(const std::string& group, const std::string& name, const std::string& input);
  // Fails the run, naming the case, unless it `holds` the property `what`
  // that its name promises: a generator change must not quietly turn a
  // case into another.
  void Promise(const std::string& name, const std::string& what, bool holds);
  // False once any file could not be written or any promise failed.
  bool ok() const { return ok_; }

 private:
  bool WriteFile(const std::filesystem::path& path, const std::string& bytes);

  std::filesystem::path data_;
  bool ok_ = true;
};

// The lines, each ended by LF, as an organiser writes the tasks' inputs;
// the judge's adapter gives the checkers CR LF.
std::string Lines(const std::vector<std::string>& lines);

// Reads the output folder from the command line, runs `write` and reports
// a failure: the body of both generators' main.
int GeneratorMain(int argc, char** argv, void (*write)(CaseWriter&));

}  // namespace problems
