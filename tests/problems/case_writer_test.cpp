// The generators' case writer: a case that breaks its name's promise fails
// the run and is named; a generator asked for help or given an option
// writes nothing; one asked for a case writes it to standard output alone.

#include "problems/common/case_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/problems/package.h"
#include "tests/support/run_process.h"

namespace problems_test {
namespace {

TEST(CaseWriter, ABrokenPromiseFailsTheRunAndNamesTheCase) {
  ScratchDir dir;
  problems::CaseWriter writer(dir.path());
  writer.Promise("01-kept", "what holds", true);
  writer.Write("secret", "01-kept", "1 1\n1\n");
  EXPECT_TRUE(writer.ok());
  testing::internal::CaptureStderr();
  writer.Promise("02-broken", "one course alone", false);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "case 02-broken: not as its name says (one course alone)\n");
  EXPECT_FALSE(writer.ok());
  EXPECT_EQ(ReadFile(dir.path() / "secret" / "01-kept.in"), "1 1\n1\n");
}

// The data folder is emptied before the cases go in: a word that looks
// like an option must never become that folder.
TEST(Generators, TakeNoOptionForTheDataFolder) {
  struct Case {
    std::vector<std::string> args;
    int exit_code;
    bool usage_on_stdout;
  };
  const Case cases[] = {{{"--help"}, 0, true}, {{"-h"}, 0, true}, {{"--seed"}, 2, false},
                        {{"-"}, 2, false},     {{""}, 2, false},  {{}, 2, false},
                        {{"a", "b"}, 2, false}};
  for (const char* generator : {COVER_GENERATOR, MATCH_GENERATOR}) {
    for (const Case& c : cases) {
      ScratchDir dir;
      const testing_support::RunResult run = testing_support::RunProcess(
          generator, c.args, {.working_directory = dir.path().string(), .capture_stderr = true});
      const std::string usage = std::string("usage: ") + generator + " DATA_DIR\n";
      const std::string name = std::string(generator) + " " + (c.args.empty() ? "" : c.args[0]);
      EXPECT_EQ(run.exit_code, c.exit_code) << name;
      EXPECT_TRUE((c.usage_on_stdout ? run.output : run.errors).starts_with(usage))
          << name << "\n"
          << run.output << run.errors;
      EXPECT_EQ((c.usage_on_stdout ? run.errors : run.output), "") << name;
      EXPECT_TRUE(fs::is_empty(dir.path())) << name;
    }
  }
}

// One case on standard output, as bt generate asks for it: the bytes that
// the data folder gets, and no file written.
TEST(Generators, WriteOneCaseToStandardOutput) {
  struct Case {
    std::string name;
    int exit_code;
    std::string errors;  // the start of standard error
  };
  for (const char* task : kTasks) {
    const std::string generator = std::string(task) == "lazy" ? COVER_GENERATOR : MATCH_GENERATOR;
    const Case cases[] = {{"sample/1", 0, ""},
                          {"secret/01-smallest", 0, ""},
                          {"secret/none", 2, generator + ": no case secret/none\n"},
                          {"1", 2, generator + ": no case 1\n"},
                          {"", 2, "usage: " + generator + " DATA_DIR\n"}};
    for (const Case& c : cases) {
      ScratchDir dir;
      const testing_support::RunResult run = testing_support::RunProcess(
          generator, {"--case", c.name},
          {.working_directory = dir.path().string(), .capture_stderr = true});
      const std::string name = generator + " --case " + c.name;
      EXPECT_EQ(run.exit_code, c.exit_code) << name << "\n" << run.errors;
      EXPECT_TRUE(run.errors.starts_with(c.errors)) << name << "\n" << run.errors;
      if (c.exit_code == 0) {
        EXPECT_EQ(run.errors, "") << name;
        EXPECT_EQ(run.output, ReadFile(PackageDir(task) / "data" / (c.name + ".in"))) << name;
      } else {
        EXPECT_EQ(run.output, "") << name;
      }
      EXPECT_TRUE(fs::is_empty(dir.path())) << name;
    }
  }
}

}  // namespace
}  // namespace problems_test
