/*
 * Gives the package tests their access to the built packages: paths, raw bytes, sorted cases, YAML
 * values read through Python, program runs and zip entries. ReadFile lies under most of it,
 * feeding programs their input, fetching the judge message and loading zips. Trouble in a run is
 * reported with EXPECT, so the helper still returns a value and the calling test goes on.
 */
#include "tests/problems/package.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "tests/support/run_process.h"

namespace problems_test {

using testing_support::RunOptions;
using testing_support::RunProcess;

fs::path PackageDir(const std::string& task) {
  return fs::path(PACKAGES_DIR) / task;
}

fs::path ValidatorDir(const fs::path& package, const std::string& task) {
  return package / "output_validators" / (task + "_validator");
}

// A file that cannot be opened reads as an empty string with no failure reported. Binary mode
// keeps any CR for the tests that look for it.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> Inputs(const std::string& task) {
  std::vector<fs::path> inputs;
  for (const auto& entry : fs::recursive_directory_iterator(PackageDir(task) / "data"))
    if (entry.path().extension() == ".in")
      inputs.push_back(entry.path());
  // Directory iteration has no set order. Names compare as text, so 10.in comes before 2.in.
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

std::string YamlValue(const fs::path& file, const std::string& key) {
  // Each dot in the key goes one mapping deeper; a missing part, or a value that is no mapping,
  // ends as None and prints nothing.
  static const char* const kProgram =
      "import json, sys, yaml\n"
      "value = yaml.safe_load(open(sys.argv[1], encoding='utf-8'))\n"
      "for part in sys.argv[2].split('.'):\n"
      "    value = value.get(part) if isinstance(value, dict) else None\n"
      "if value is not None:\n"
      "    print(json.dumps(value), end='')\n";
  const auto run = RunProcess(PYTHON_BINARY, {"-c", kProgram, file.string(), key}, {});
  EXPECT_EQ(run.exit_code, 0) << file;
  return run.output;
}

std::string CaseName(const fs::path& input) {
  return (input.parent_path().filename() / input.stem()).string();
}

Verdict Validate(const fs::path& validator_dir, const fs::path& input, const std::string& output,
                 const std::vector<std::string>& flags) {
  ScratchDir feedback;
  fs::path answer = input;
  answer.replace_extension(".ans");
  RunOptions options;
  options.stdin_bytes = output;
  // The package's validator.cpp, built by the tests' build under the
  // validator directory's name.
  const fs::path validator = fs::path(PACKAGE_VALIDATORS_DIR) / validator_dir.filename();
  std::vector<std::string> arguments = {input.string(), answer.string(),
                                        feedback.path().string() + "/"};
  arguments.insert(arguments.end(), flags.begin(), flags.end());
  const auto run = RunProcess(validator.string(), arguments, options);
  EXPECT_EQ(run.failure, "");
  return {run.exit_code, ReadFile(feedback.path() / "judgemessage.txt")};
}

std::string OutputOf(const std::string& binary, const fs::path& input) {
  RunOptions options;
  options.stdin_bytes = ReadFile(input);
  const auto run = RunProcess(binary, {}, options);
  EXPECT_EQ(run.exit_code, 0) << binary << " on " << input;
  return run.output;
}

ScratchDir::ScratchDir() {
  std::string name = (fs::temp_directory_path() / "problems_test.XXXXXX").string();
  // mkdtemp fills in the XXXXXX in place, hence the mutable string. On failure path_ stays empty
  // and the destructor removes nothing.
  if (mkdtemp(name.data()) != nullptr)
    path_ = name;
  EXPECT_FALSE(path_.empty()) << "cannot make a scratch directory";
}

ScratchDir::~ScratchDir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor, which
  // would end the program.
  std::error_code error;
  if (!path_.empty())
    fs::remove_all(path_, error);
}

namespace {

constexpr std::uint32_t kEndOfDirectory = 0x06054b50;
constexpr std::uint32_t kDirectoryEntry = 0x02014b50;
constexpr std::size_t kEndOfDirectorySize = 22;
constexpr std::size_t kEntryHeaderSize = 46;

// Starts at the highest byte: 34 12 with width 2 gives 0x1234. The caller must keep at + width
// within bytes.
std::uint32_t Little(const std::string& bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int k = width - 1; k >= 0; --k)
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(k)]);
  return value;
}

}  // namespace

std::vector<ZipEntry> ZipEntries(const fs::path& zip) {
  const std::string bytes = ReadFile(zip);
  if (bytes.size() < kEndOfDirectorySize)
    return {};
  // An archive comment of unknown length may follow the end record, so the search goes backwards
  // from where the record would start without one.
  std::size_t end = bytes.size() - kEndOfDirectorySize;
  while (end > 0 && Little(bytes, end, 4) != kEndOfDirectory)
    --end;
  if (Little(bytes, end, 4) != kEndOfDirectory)
    return {};
  const std::uint32_t count = Little(bytes, end + 10, 2);
  std::size_t at = Little(bytes, end + 16, 4);
  std::vector<ZipEntry> entries;
  for (std::uint32_t i = 0; i < count; ++i) {
    if (at + kEntryHeaderSize > bytes.size() || Little(bytes, at, 4) != kDirectoryEntry)
      return {};
    const std::size_t name_length = Little(bytes, at + 28, 2);
    const std::size_t extra = Little(bytes, at + 30, 2) + Little(bytes, at + 32, 2);
    // The upper half of the external attributes holds the Unix mode: 0x81A40000 gives 0100644, and
    // the mask leaves 0644.
    const unsigned mode = Little(bytes, at + 38, 4) >> 16;
    entries.push_back({bytes.substr(at + kEntryHeaderSize, name_length), mode & 07777});
    at += kEntryHeaderSize + name_length + extra;
  }
  return entries;
}

}  // namespace problems_test
