// The generators' case writer: a case that breaks its name's promise fails
// the run and is named; a generator asked for help or given an option
// writes nothing.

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

}  // namespace
}  // namespace problems_test
