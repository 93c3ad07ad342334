#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace problems {

// Writes test cases into a package's data folder: NAME.in under
// GROUP ("sample" or "secret"), and NAME.ans when an answer is given.
class CaseWriter {
 public:
  explicit CaseWriter(std::filesystem::path data) : data_(std::move(data)) {}

  void Write(const std::string& group, const std::string& name, const std::string& input,
             const std::string& answer = "");
  // False once any file could not be written.
  bool ok() const { return ok_; }

 private:
  bool WriteFile(const std::filesystem::path& path, const std::string& bytes);

  std::filesystem::path data_;
  bool ok_ = true;
};

// The lines, each ended by CR LF, as the tasks' inputs are written.
std::string DosLines(const std::vector<std::string>& lines);

// Reads the output folder from the command line, runs `write` and reports
// a failure: the body of both generators' main.
int GeneratorMain(int argc, char** argv, void (*write)(CaseWriter&));

}  // namespace problems
