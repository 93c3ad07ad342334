// RunMatchSolve in process, where the heap can be made short.
#include "matchsolve/solve.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "matchchk/matchchk.h"
#include "matchchk/types.h"
#include "solver_cli/solver_cli.h"
#include "testing/memory_platform.h"

namespace matchsolve {
namespace {

using reference::MemoryFiles;
using reference::MemoryOutput;

struct SolveRun {
  int exit_code;
  std::string messages;
  std::string answer;
};

SolveRun SolveWithHeap(std::size_t capacity,
                       const std::string& name = std::string(matchchk::kInputFileName),
                       std::optional<std::size_t> fail_at = std::nullopt) {
  MemoryFiles files;
  files.Add(name, "2\r\nAB\r\nD\r\n2\r\nA\r\nBD\r\n", fail_at);
  MemoryOutput messages;
  MemoryOutput answer;
  platform::Heap heap(capacity);
  const int code = RunMatchSolve({files, messages, answer, heap, "case.in"});
  return {code, messages.text(), answer.text()};
}

// Blocks taken: two collections, then the search's four tables, then the
// rebuild's three lists.
constexpr std::size_t kReading = 2 * matchchk::kCollectionBlock;
constexpr std::size_t kSearch = 40800 + 51000 + 30600 + 10200;
constexpr std::size_t kRebuild = 3 * matchchk::kRepresentationBlock;

TEST(RunMatchSolve, EnoughMemoryGivesTheAnswer) {
  const SolveRun run = SolveWithHeap(kReading + kSearch + kRebuild);
  EXPECT_EQ(run.exit_code, solver_cli::kSuccess);
  EXPECT_EQ(run.messages, "");
  EXPECT_EQ(run.answer, "3\r\nAB+D\r\nA+BD\r\n");
}

// A solver that gives up is no verdict on the input and leaves no partial
// answer.
TEST(RunMatchSolve, ShortMemoryInTheSolverGivesNoAnswer) {
  for (std::size_t capacity : {kReading, kReading + kSearch, kReading + kSearch + kRebuild - 1}) {
    SCOPED_TRACE(capacity);
    const SolveRun run = SolveWithHeap(capacity);
    EXPECT_EQ(run.exit_code, solver_cli::kNoAnswer);
    EXPECT_EQ(run.messages, "ERROR: Out of memory!\r\n");
    EXPECT_EQ(run.answer, "");
  }
}

// Short memory while reading is the reader's own line, as in matchchk.
TEST(RunMatchSolve, ShortMemoryInTheReaderGivesTheReadersLine) {
  const SolveRun run = SolveWithHeap(matchchk::kCollectionBlock);
  EXPECT_EQ(run.exit_code, solver_cli::kInputRefused);
  EXPECT_EQ(run.messages, "ERROR: Out of memory!\r\n");
  EXPECT_EQ(run.answer, "");
}

TEST(RunMatchSolve, ReadsOnlyTheNameTheReaderAsksFor) {
  const SolveRun run = SolveWithHeap(platform::Heap::kProgramCapacity, "MATCH.IN");
  EXPECT_EQ(run.exit_code, solver_cli::kInputRefused);
  EXPECT_EQ(run.messages, "case.in: No such file or directory\n");
  EXPECT_EQ(run.answer, "");
}

TEST(RunMatchSolve, AFailedReadIsNamedWithItsCause) {
  for (std::size_t fail_at : {0, 5}) {
    SCOPED_TRACE(fail_at);
    const SolveRun run = SolveWithHeap(platform::Heap::kProgramCapacity,
                                       std::string(matchchk::kInputFileName), fail_at);
    EXPECT_EQ(run.exit_code, solver_cli::kInputRefused);
    EXPECT_EQ(run.messages, "case.in: Input/output error\n");
    EXPECT_EQ(run.answer, "");
  }
}

}  // namespace
}  // namespace matchsolve
