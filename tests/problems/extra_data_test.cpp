// The organiser's own test files: a good one lands in every package, a
// bad one of each kind stops `make packages` with a line that names the
// file and the reason, and a file the packaging did not write is never
// removed.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/problems/package.h"
#include "tests/support/case_name.h"
#include "tests/support/run_process.h"

namespace problems_test {
namespace {

using testing_support::PrintTo;

// A copy of problems/lazy to add files to, and a place for the packages.
class ExtraData : public ::testing::Test {
 protected:
  ExtraData() {
    fs::copy(fs::path(PROBLEMS_SOURCE_DIR) / "lazy", source(), fs::copy_options::recursive);
    fs::create_directories(source() / "extra" / "secret");
  }

  fs::path source() const { return scratch_.path() / "lazy"; }
  fs::path out() const { return scratch_.path() / "out"; }

  void Add(const std::string& name, const std::string& bytes) const {
    std::ofstream(source() / "extra" / "secret" / name, std::ios::binary) << bytes;
  }

  testing_support::RunResult Package() const {
    return testing_support::RunProcess(
        CMAKE_BINARY,
        {"-DTASK=lazy", "-DCHECKER=coverchk", "-DSOURCE=" + source().string(),
         "-DOUT=" + out().string(), std::string("-DGENERATOR=") + LAZY_GENERATOR,
         std::string("-DINPUT_VALIDATOR=") + LAZY_INPUT_VALIDATOR,
         std::string("-DSOLVER=") + COVERSOLVE_BINARY, std::string("-DSINGLE_DIR=") + SINGLE_DIR,
         std::string("-DONE_FILE_DIR=") + ONE_FILE_DIR, "-P", PACKAGE_SCRIPT},
        {.timeout_seconds = 120, .capture_stderr = true});
  }

 private:
  ScratchDir scratch_;
};

TEST_F(ExtraData, AGoodTestLandsInEveryPackageWithTheSolversAnswer) {
  Add("99-organiser.in", "2 2\n1 0\n1 1\n");
  const testing_support::RunResult run = Package();
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_EQ(ReadFile(out() / "lazy/data/secret/99-organiser.in"), "2 2\n1 0\n1 1\n");
  EXPECT_EQ(ReadFile(out() / "lazy/data/secret/99-organiser.ans"), "2\n1 2\n");
  bool in_cms = false;
  for (const auto& entry : fs::directory_iterator(out() / "cms/lazy/input"))
    in_cms = in_cms || ReadFile(entry.path()) == "2 2\n1 0\n1 1\n";
  EXPECT_TRUE(in_cms);
}

TEST_F(ExtraData, AnAnswerGivenIsKeptWhenTheValidatorTakesIt) {
  Add("99-given.in", "2 2\n1 0\n1 1\n");
  Add("99-given.ans", "1\n2\n");
  const testing_support::RunResult run = Package();
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_EQ(ReadFile(out() / "lazy/data/secret/99-given.ans"), "1\n2\n");
}

struct BadFile {
  const char* name;
  std::vector<std::pair<std::string, std::string>> files;  // under extra/secret
  std::string says;                                        // after "FILE: "
  std::string file;                                        // the one named
};

const BadFile kBadFiles[] = {
    {"input_the_validator_refuses",
     {{"99-bad.in", "2 2\n1 0\n1 2\n"}},
     "the input validator refuses it: line 3 column 3: a value of 2, the values are 0 or 1",
     "99-bad.in"},
    {"answer_the_validator_rejects",
     {{"99-wrong.in", "2 2\n1 0\n0 1\n"}, {"99-wrong.ans", "1\n1\n"}},
     "the validator does not accept it (exit 43): Requirement not fullfilled!",
     "99-wrong.ans"},
    {"name_that_is_no_test_file", {{"notes.txt", "x\n"}}, "not a test file", "notes.txt"},
    {"name_of_a_generated_test",
     {{"01-smallest.in", "1 1\n1\n"}},
     "a generated test has this name already",
     "01-smallest.in"},
};

class ExtraBadFile : public ExtraData, public ::testing::WithParamInterface<BadFile> {};

TEST_P(ExtraBadFile, StopsThePackagesNamingTheFileAndTheReason) {
  const BadFile& c = GetParam();
  for (const auto& [name, bytes] : c.files)
    Add(name, bytes);
  const testing_support::RunResult run = Package();
  EXPECT_NE(run.exit_code, 0);
  const std::string named = (source() / "extra" / "secret" / c.file).string() + ": " + c.says;
  EXPECT_NE(run.errors.find(named), std::string::npos) << run.errors;
  EXPECT_FALSE(fs::exists(out() / "lazy.zip"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExtraBadFile, ::testing::ValuesIn(kBadFiles),
                         testing_support::CaseName());

TEST_F(ExtraData, ARunRemovesWhatTheLastWroteAndNothingElse) {
  Add("99-organiser.in", "1 1\n1\n");
  ASSERT_EQ(Package().exit_code, 0);
  std::ofstream(out() / "lazy" / "notes.txt") << "the organiser's\n";
  fs::remove(source() / "extra" / "secret" / "99-organiser.in");
  const testing_support::RunResult run = Package();
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_FALSE(fs::exists(out() / "lazy/data/secret/99-organiser.in"));
  EXPECT_FALSE(fs::exists(out() / "lazy/data/secret/99-organiser.ans"));
  EXPECT_EQ(ReadFile(out() / "lazy" / "notes.txt"), "the organiser's\n");
  bool zipped = false;
  for (const ZipEntry& entry : ZipEntries(out() / "lazy.zip"))
    zipped = zipped || entry.name == "notes.txt";
  EXPECT_FALSE(zipped);
}

}  // namespace
}  // namespace problems_test
