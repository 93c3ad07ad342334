// coverchk's check called in-process against in-memory files, as a fuzzer
// calls it: what the real file system cannot easily show (a failing read)
// and what only a long-lived process shows (state left by an earlier run,
// files left open).

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "coverchk/coverchk.h"
#include "testing/memory_platform.h"

namespace {

using reference::MemoryFiles;
using reference::MemoryOutput;

const std::string kPairInput = "2 3\n1 0 1\n0 1 1\n";

struct FileSet {
  std::optional<std::string> in;
  std::optional<std::string> out;
  std::string output;
  int exit_code;
  std::optional<std::size_t> in_fails_at = std::nullopt;
  std::optional<std::size_t> out_fails_at = std::nullopt;
};

MemoryFiles FilesOf(const FileSet& run) {
  MemoryFiles files;
  if (run.in) {
    files.Add("lazy.in", *run.in, run.in_fails_at);
  }
  if (run.out) {
    files.Add("lazy.out", *run.out, run.out_fails_at);
  }
  return files;
}

// Checks every run in turn in this one process.
void ExpectEachInTurn(const std::vector<FileSet>& runs) {
  for (const FileSet& run : runs) {
    SCOPED_TRACE(run.output);
    MemoryFiles files = FilesOf(run);
    MemoryOutput output;
    EXPECT_EQ(coverchk::RunCoverCheck(files, output), run.exit_code);
    EXPECT_EQ(output.text(), run.output);
  }
}

// A failed read is the end of the file: the data behind it is never read,
// even though a later read would deliver it.
TEST(CoverChkInProcess, FailedReadEndsTheFile) {
  const std::vector<FileSet> runs = {
      // Fails at the last table value.
      {kPairInput, "2 1 2", "Incorrect input file!\r\n", 101, 14},
      // Fails right after the last table value, which still ends there.
      {kPairInput, "2 1 2", "Correct!\r\n", 1, 15},
      // Fails at the first byte of "lazy.out".
      {kPairInput, "2 1 2", "Integer number expected!\r\n", 102, std::nullopt, 0},
      // Fails inside the course number 12: it reads as 1, and the 2 behind
      // the failure is not the second course number.
      {kPairInput, "2\n12", "Integer number expected!\r\n", 102, std::nullopt, 3},
  };
  ExpectEachInTurn(runs);
}

// Runs one after another in one process: each gives what it gives alone,
// whatever the run before it left in the tables or the readers.
TEST(CoverChkInProcess, EarlierRunsLeaveNothingBehind) {
  const std::vector<FileSet> runs = {
      {kPairInput + "1 1 1 1 1 1", "2 1 2 2 2", "Correct!\r\n", 1},
      {"", "2 1 2", "Incorrect input file!\r\n", 101},
      {kPairInput, "", "Integer number expected!\r\n", 102},
      {kPairInput, "0", "Requirement not fullfilled!\r\n", 102},
      {"2 3", "0", "Incorrect input file!\r\n", 101},
      {"0 3", "0", "Requirement not fullfilled!\r\n", 102},
      {std::nullopt, "0", "Cant open input file!\r\n", 101},
      {kPairInput, std::nullopt, "Cant open output file!\r\n", 103},
      {kPairInput, "2 1 2", "Correct!\r\n", 1},
  };
  ExpectEachInTurn(runs);
}

// Every file opened is closed again, whichever step ends the run, so a
// long-lived caller does not run out of handles.
TEST(CoverChkInProcess, ClosesWhatItOpens) {
  const std::vector<FileSet> runs = {
      {kPairInput, "2 1 2", "Correct!\r\n", 1},
      {"2 3\n1", "2 1 2", "Incorrect input file!\r\n", 101},
      {"201 1", "2 1 2", "Incorrect input file!\r\n", 101},
      {kPairInput, "2 1 7", "Incorrect course number!\r\n", 102},
      {kPairInput, "3", "Incorrect solution (N > C)\r\n", 102},
      {kPairInput, "2 1", "Integer number expected!\r\n", 102},
  };
  for (const FileSet& run : runs) {
    MemoryFiles files = FilesOf(run);
    MemoryOutput output;
    EXPECT_EQ(coverchk::RunCoverCheck(files, output), run.exit_code);
    EXPECT_EQ(output.text(), run.output);
    for (const char* name : {"lazy.in", "lazy.out"}) {
      EXPECT_EQ(files.close_count(name), files.open_count(name)) << name;
    }
  }
}

// The files arrive in reads of 128 KiB: a megabyte in eight.
TEST(CoverChkInProcess, ReadsAMegabyteInEightReads) {
  const std::string table = "1 1 1";
  MemoryFiles files;
  files.Add("lazy.in", std::string((std::size_t{1} << 20) - table.size(), ' ') + table);
  files.Add("lazy.out", "1 1");
  MemoryOutput output;
  EXPECT_EQ(coverchk::RunCoverCheck(files, output), 1);
  EXPECT_EQ(output.text(), "Correct!\r\n");
  EXPECT_EQ(files.read_count("lazy.in"), 8);
}

// The verdict does not depend on the report reaching anyone.
TEST(CoverChkInProcess, FailedWriteKeepsExitCode) {
  MemoryFiles files;
  files.Add("lazy.in", kPairInput);
  files.Add("lazy.out", "2 1 2");
  MemoryOutput output(0);
  EXPECT_EQ(coverchk::RunCoverCheck(files, output), 1);
}

}  // namespace
