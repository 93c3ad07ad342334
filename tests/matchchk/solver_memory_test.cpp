#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "matchchk/driver.h"
#include "platform/heap.h"
#include "testing/memory_platform.h"
#include "tests/support/case_name.h"
#include "tests/support/run_checker.h"

namespace {

using testing_support::Dos;
using testing_support::PrintTo;

// The blocks a full run takes, in order: two collections, the answer's two
// representations, the search's Dist, PrevState, PrevStep and Settled, and
// the rebuild's two lists and scratch block.
constexpr std::size_t kReadingBlocks = 2 * 5100 + 2 * 20400;
constexpr std::size_t kAllBlocks = 244800;

const std::string kReportUntilSolving =
    Dos("--------------------------------------------------------\n"
        "Reading input file...\n"
        "Reading output file...\n"
        "The length of solution: 3\n"
        "Verifying the solution...\n"
        "Solving the task...\n");

struct CheckRun {
  int exit_code;
  std::string report;
  matchchk::CheckerState state;
};

// The worked example with a right answer, on a heap of `capacity` bytes.
CheckRun RunWithHeap(std::size_t capacity) {
  reference::MemoryFiles files;
  files.Add("match.in", Dos("2\nAB\nD\n2\nA\nBD\n"));
  files.Add("MATCH.OUT", Dos("3\nAB+D\nA+BD\n"));
  reference::MemoryOutput output;
  platform::Heap heap(capacity);
  CheckRun run{};
  run.exit_code = matchchk::RunMatchCheck({files, output, heap}, run.state);
  run.report = output.text();
  return run;
}

struct Shortage {
  const char* name;          // the block
  std::size_t taken_before;  // by the solver, before this block
  std::size_t size;
  bool optimum_stored;
  int lists_handed_over;
};

class SolverMemoryTest : public testing::TestWithParam<Shortage> {};

TEST_P(SolverMemoryTest, OneByteShortEndsTheRunAtThatBlock) {
  const Shortage& s = GetParam();
  const CheckRun run = RunWithHeap(kReadingBlocks + s.taken_before + s.size - 1);

  EXPECT_EQ(run.report, kReportUntilSolving + Dos("ERROR: Out of memory!\n"));
  EXPECT_EQ(run.exit_code, 101);
  // The optimum is stored before the rebuild takes its blocks, and each
  // list goes to its owner as soon as it is taken.
  EXPECT_EQ(run.state.TesterLength, s.optimum_stored ? 3 : 0);
  EXPECT_EQ(run.state.Tester1.Entries != nullptr, s.lists_handed_over >= 1);
  EXPECT_EQ(run.state.Tester2.Entries != nullptr, s.lists_handed_over >= 2);
}

INSTANTIATE_TEST_SUITE_P(Blocks, SolverMemoryTest,
                         testing::Values(Shortage{"Dist", 0, 40800, false, 0},
                                         Shortage{"PrevState", 40800, 51000, false, 0},
                                         Shortage{"PrevStep", 91800, 30600, false, 0},
                                         Shortage{"Settled", 122400, 10200, false, 0},
                                         Shortage{"List1", 132600, 20400, true, 0},
                                         Shortage{"List2", 153000, 20400, true, 1},
                                         Shortage{"Scratch", 173400, 20400, true, 2}),
                         testing_support::CaseName());

TEST(SolverMemoryTest, EveryBlockFitsExactly) {
  const CheckRun run = RunWithHeap(kAllBlocks);

  EXPECT_EQ(run.report, kReportUntilSolving + Dos("Tester's solution's length: 3\n"
                                                  "RESULT: Solution ACCPETED!\n"));
  EXPECT_EQ(run.exit_code, 0);
}

}  // namespace
