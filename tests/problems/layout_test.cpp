// What each package holds and with which modes, in its directory and in its
// zip, and a validator that still runs after an import that keeps the
// executable bit on `build` and `run` alone.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <set>
#include <string>

#include "tests/problems/package.h"
#include "tests/support/case_name.h"
#include "tests/support/run_process.h"

namespace problems_test {
namespace {

constexpr unsigned kExecutable = 0755;
constexpr unsigned kPlain = 0644;

std::string Checker(const std::string& task) {
  return task == "lazy" ? "coverchk" : "matchchk";
}

// Relative path -> permission bits of every regular file under `root`.
std::map<std::string, unsigned> Files(const fs::path& root) {
  std::map<std::string, unsigned> files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), root).string()] =
          static_cast<unsigned>(entry.status().permissions()) & 07777;
  return files;
}

class Layout : public ::testing::TestWithParam<const char*> {};

TEST_P(Layout, HoldsTheSourcesTheDataAndTheValidator) {
  const std::string task = GetParam();
  const fs::path package = PackageDir(task);
  const std::string validator = "output_validators/" + task + "_validator/";
  std::map<std::string, unsigned> expected;
  for (const auto& [name, mode] : Files(fs::path(PROBLEMS_SOURCE_DIR) / task))
    if (!name.starts_with("generator/"))
      expected[name] = kPlain;
  for (const char* file : {"build", "run"})
    expected[validator + file] = kExecutable;
  expected[validator + "judgeadapt"] = kExecutable;
  expected[validator + Checker(task)] = kExecutable;
  std::set<std::string> cases;
  for (const fs::path& input : Inputs(task)) {
    cases.insert(CaseName(input));
    for (const char* extension : {".in", ".ans"})
      expected["data/" + CaseName(input) + extension] = kPlain;
  }
  EXPECT_TRUE(cases.contains("sample/1"));
  EXPECT_TRUE(cases.contains("sample/2"));
  EXPECT_EQ(Files(package), expected);

  for (const auto& [name, mode] : expected) {
    if (!name.starts_with("data/") && !name.starts_with("output_validators/")) {
      EXPECT_EQ(ReadFile(package / name), ReadFile(fs::path(PROBLEMS_SOURCE_DIR) / task / name))
          << name;
    }
  }
  EXPECT_EQ(ReadFile(package / validator / "judgeadapt"), ReadFile(JUDGEADAPT_BINARY));
  EXPECT_EQ(ReadFile(package / validator / Checker(task)),
            ReadFile(task == "lazy" ? COVERCHK_BINARY : MATCHCHK_BINARY));
}

TEST_P(Layout, ZipHoldsTheDirectoryWithItsModes) {
  const std::string task = GetParam();
  std::map<std::string, unsigned> zipped;
  for (const ZipEntry& entry : ZipEntries(fs::path(PACKAGES_DIR) / (task + ".zip")))
    if (!entry.name.ends_with("/"))
      zipped[entry.name] = entry.mode;
  EXPECT_EQ(zipped, Files(PackageDir(task)));
}

// DOMjudge's import writes the validator's files into one directory and
// makes `build` and `run` executable, nothing else; `build` must give the
// binaries their bit back before `run` can work.
TEST_P(Layout, ValidatorRunsAfterAnImportThatKeepsOnlyBuildAndRunExecutable) {
  const std::string task = GetParam();
  ScratchDir unpacked;
  const auto unzip = testing_support::RunProcess(
      CMAKE_BINARY, {"-E", "tar", "xf", fs::absolute(fs::path(PACKAGES_DIR) / (task + ".zip"))},
      {.stdin_bytes = "", .working_directory = unpacked.path().string(), .capture_stderr = true});
  ASSERT_EQ(unzip.exit_code, 0) << unzip.errors;
  ScratchDir imported;
  for (const auto& entry : fs::directory_iterator(ValidatorDir(unpacked.path(), task))) {
    const fs::path target = imported.path() / entry.path().filename();
    fs::copy_file(entry.path(), target);
    const std::string name = entry.path().filename().string();
    chmod(target.c_str(), name == "build" || name == "run" ? kExecutable : kPlain);
  }
  const fs::path input = unpacked.path() / "data" / "sample" / "1.in";
  const std::string answer = ReadFile(unpacked.path() / "data" / "sample" / "1.ans");
  EXPECT_NE(Validate(imported.path(), input, answer).exit_code, kAccepted);

  const auto build = testing_support::RunProcess((imported.path() / "build").string(), {},
                                                 {.capture_stderr = true});
  ASSERT_EQ(build.exit_code, 0) << build.errors;
  const Verdict verdict = Validate(imported.path(), input, answer);
  EXPECT_EQ(verdict.exit_code, kAccepted) << verdict.message;
}

INSTANTIATE_TEST_SUITE_P(Tasks, Layout, ::testing::ValuesIn(kTasks), testing_support::CaseName());

}  // namespace
}  // namespace problems_test
