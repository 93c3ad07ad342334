#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace problems {

// Writes test inputs into a package's data folder: NAME.in under GROUP
// ("sample" or "secret"). The answers are the reference tools', added when
// the package is made.
class CaseWriter {
 public:
  explicit CaseWriter(std::filesystem::path data) : data_(std::move(data)) {}
  // Writes no file: keeps the input of the one case GROUP/NAME, as a tool
  // that makes a package's cases one at a time asks for it.
  static CaseWriter OneCase(std::string group_and_name);

  void Write(const std::string& group, const std::string& name, const std::string& input);
  // Fails the run, naming the case, unless it `holds` the property `what`
  // that its name promises: a generator change must not quietly turn a
  // case into another.
  void Promise(const std::string& name, const std::string& what, bool holds);
  // False once any file could not be written or any promise failed.
  bool ok() const { return ok_; }
  // The one case's input, once written.
  const std::optional<std::string>& kept() const { return kept_; }

 private:
  bool WriteFile(const std::filesystem::path& path, const std::string& bytes);

  std::filesystem::path data_;
  std::string only_;
  std::optional<std::string> kept_;
  bool ok_ = true;
};

// The lines, each ended by LF, as an organiser writes the tasks' inputs;
// the judge's adapter gives the checkers CR LF.
std::string Lines(const std::vector<std::string>& lines);

// Reads the output folder (or `--case GROUP/NAME`, for that case's input on
// standard output) from the command line, runs `write` and reports a
// failure: the body of both generators' main.
int GeneratorMain(int argc, char** argv, void (*write)(CaseWriter&));

}  // namespace problems
