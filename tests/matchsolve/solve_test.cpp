// RunMatchSolve in process, where the heap can be made short.
#include "matchsolve/solve.h"

#include <gtest/gtest.h>

#include "matchchk/types.h"
#include "matchsolve/input_files.h"
#include "tests/reference/memory_platform.h"

namespace matchsolve {
namespace {

using reference::MemoryFiles;
using reference::MemoryOutput;

struct SolveRun {
  int exit_code;
  std::string messages;
  std::string answer;
};

SolveRun SolveWithHeap(std::size_t capacity) {
  MemoryFiles files;
  files.Add(std::string(kTaskInputName), "2\r\nAB\r\nD\r\n2\r\nA\r\nBD\r\n");
  MemoryOutput messages;
  MemoryOutput answer;
  platform::Heap heap(capacity);
  const int code = RunMatchSolve({files, messages, answer, heap});
  return {code, messages.text(), answer.text()};
}

// Blocks taken: two collections, then the search's four tables, then the
// rebuild's three lists.
constexpr std::size_t kReading = 2 * matchchk::kCollectionBlock;
constexpr std::size_t kSearch = 40800 + 51000 + 30600 + 10200;
constexpr std::size_t kRebuild = 3 * matchchk::kRepresentationBlock;

TEST(RunMatchSolve, EnoughMemoryGivesTheAnswer) {
  const SolveRun run = SolveWithHeap(kReading + kSearch + kRebuild);
  EXPECT_EQ(run.exit_code, kSuccess);
  EXPECT_EQ(run.messages, "");
  EXPECT_EQ(run.answer, "3\r\nAB+D\r\nA+BD\r\n");
}

// A solver that gives up is no verdict on the input and leaves no partial
// answer.
TEST(RunMatchSolve, ShortMemoryInTheSolverGivesNoAnswer) {
  for (std::size_t capacity : {kReading, kReading + kSearch, kReading + kSearch + kRebuild - 1}) {
    SCOPED_TRACE(capacity);
    const SolveRun run = SolveWithHeap(capacity);
    EXPECT_EQ(run.exit_code, kNoAnswer);
    EXPECT_EQ(run.messages, "ERROR: Out of memory!\r\n");
    EXPECT_EQ(run.answer, "");
  }
}

TEST(RunMatchSolve, OtherNamesAreNotServed) {
  InputFiles files(std::nullopt);
  platform::Files::Handle handle = -1;
  EXPECT_NE(files.Open("MATCH.OUT", handle), 0);
  EXPECT_NE(files.Open("MATCH.IN", handle), 0);
  EXPECT_EQ(handle, -1);
}

}  // namespace
}  // namespace matchsolve
