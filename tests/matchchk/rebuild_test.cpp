/*
 * Checks how the two lists of a solution are read back from the predecessor tables. Two tests
 * reverse lists in plain arrays; the others write chains of states into hand-made tables, let
 * RebuildRepresentations walk them back from an end state, and compare lists, counts and report.
 * The walk meets the last step first, so each expected list runs opposite to it.
 */
#include "matchchk/search/rebuild.h"

#include <gtest/gtest.h>

#include <vector>

#include "matchchk/search/tables.h"
#include "matchchk/text_io.h"
#include "platform/heap.h"
#include "testing/memory_platform.h"

namespace {

using matchchk::kBeforeStart;
using matchchk::SearchState;
using matchchk::StateAt;

// A count of 3 turns 4, 5, 6 into 6, 5, 4 in the other array. The 9 behind them shows that nothing
// past the count is written; the source array keeps its contents.
TEST(ReverseListTest, ReversesIntoTheTargetAndExchangesTheReferences) {
  std::int16_t a[] = {4, 5, 6, 7};
  std::int16_t b[] = {0, 0, 0, 9};
  std::int16_t* source = a;
  std::int16_t* target = b;

  matchchk::ReverseList(source, target, 3);

  EXPECT_EQ(source, b);
  EXPECT_EQ(target, a);
  EXPECT_EQ(std::vector<std::int16_t>(b, b + 4), (std::vector<std::int16_t>{6, 5, 4, 9}));
  EXPECT_EQ(std::vector<std::int16_t>(a, a + 4), (std::vector<std::int16_t>{4, 5, 6, 7}));
}

TEST(ReverseListTest, ExchangesEvenWhenThereIsNothingToCopy) {
  for (std::int16_t count : {0, -1}) {
    std::int16_t a[] = {1};
    std::int16_t b[] = {2};
    std::int16_t* source = a;
    std::int16_t* target = b;

    matchchk::ReverseList(source, target, count);

    EXPECT_EQ(source, b);
    EXPECT_EQ(target, a);
    EXPECT_EQ(a[0], 1);
    EXPECT_EQ(b[0], 2);
  }
}

// The two packed tables that the rebuild reads, written by hand.
class HandMadeTables {
 public:
  // tables_ points into the two vectors, so they must not be resized, and the object is to be
  // passed by reference: a copy's tables_ would still point into the original's vectors.
  HandMadeTables() : prev_state_(matchchk::kPrevStateBlock), prev_step_(matchchk::kPrevStepBlock) {
    tables_.PrevState = prev_state_.data();
    tables_.PrevStep = prev_step_.data();
  }
  // Files, under the index of state, the state before it and the step that led from there to it.
  void Link(const SearchState& state, const SearchState& previous, matchchk::SearchStep step) {
    const int index = matchchk::StateIndex(state);
    tables_.SetPrevState(index, previous);
    tables_.SetPrevStep(index, step);
  }
  const matchchk::SearchTables& get() const { return tables_; }

 private:
  std::vector<unsigned char> prev_state_;
  std::vector<unsigned char> prev_step_;
  matchchk::SearchTables tables_;
};

struct Rebuilt {
  bool result;
  std::string report;
  std::vector<std::int16_t> list1;
  std::vector<std::int16_t> list2;
  std::int16_t count1;
  std::int16_t count2;
};

Rebuilt Rebuild(const HandMadeTables& tables, const SearchState& end_state) {
  reference::MemoryFiles files;
  reference::MemoryOutput output;
  matchchk::TextIo io(files, output);
  platform::Heap heap(3 * matchchk::kRepresentationBlock);
  matchchk::Representation representation1;
  matchchk::Representation representation2;
  const bool result = matchchk::RebuildRepresentations(io, heap, tables.get(), end_state,
                                                       representation1, representation2);
  Rebuilt rebuilt{result, output.text(), {}, {}, representation1.Count, representation2.Count};
  // Entries are read only after success, and copied because the heap is local to this function.
  if (result) {
    rebuilt.list1.assign(representation1.Entries, representation1.Entries + representation1.Count);
    rebuilt.list2.assign(representation2.Entries, representation2.Entries + representation2.Count);
  }
  return rebuilt;
}

// A chain through every one of the 10200 states, each made by a side-0
// step: the longest list that a search could ask for.
TEST(RebuildTest, TakesAListOfTheFullLength) {
  HandMadeTables tables;
  for (int k = 0; k < matchchk::kStates; ++k) {
    // Each state links to the one with the next index, and the last to kBeforeStart, which ends
    // the walk. String numbers cycle from 1 to 97; 10199 % 97 is 14, so a correct list begins with
    // 15, while one left in walking order would begin with 1.
    const SearchState previous = k + 1 < matchchk::kStates ? StateAt(k + 1) : kBeforeStart;
    tables.Link(StateAt(k), previous, {0, static_cast<std::int16_t>(k % 97 + 1)});
  }

  const Rebuilt rebuilt = Rebuild(tables, StateAt(0));

  ASSERT_TRUE(rebuilt.result);
  EXPECT_EQ(rebuilt.report, "");
  ASSERT_EQ(rebuilt.list1.size(), 10200u);
  // The walk meets state 0 first; its string is the last of the writing.
  for (int j = 0; j < matchchk::kStates; ++j)
    ASSERT_EQ(rebuilt.list1[j], (matchchk::kStates - 1 - j) % 97 + 1) << "entry " << j + 1;
  EXPECT_TRUE(rebuilt.list2.empty());
}

// Valid tables never loop; a cycle is the only way past the limit.
TEST(RebuildTest, StopsAListThatWouldGrowPastTheLimit) {
  for (std::int16_t side : {0, 1}) {
    HandMadeTables tables;
    const SearchState a{0, 7, 3};
    const SearchState b{1, 2, 0};
    // The two states name each other as predecessor and both steps have the same side, so one list
    // grows until the limit stops it while the other keeps a count of 0.
    tables.Link(a, b, {side, 4});
    tables.Link(b, a, {side, 5});

    const Rebuilt rebuilt = Rebuild(tables, a);

    EXPECT_FALSE(rebuilt.result);
    EXPECT_EQ(rebuilt.report, "ERROR: Internal error in solver!\r\n");
    EXPECT_EQ(side == 0 ? rebuilt.count2 : rebuilt.count1, 0);
  }
}

// Steps alternate between the lists; each list is reversed on its own.
TEST(RebuildTest, SortsEachStepIntoTheListOfItsSide) {
  HandMadeTables tables;
  const SearchState start{0, 3, 0};
  const SearchState middle{1, 1, 2};
  const SearchState late{1, 1, 4};
  const SearchState end{0, 9, 1};
  tables.Link(start, kBeforeStart, {0, 3});
  tables.Link(middle, start, {1, 1});
  tables.Link(late, middle, {1, 6});
  tables.Link(end, late, {0, 9});

  // The walk meets the steps 9, 6, 1, 3. Split by side that gives 9, 3 and 6, 1; reversing each
  // gives 3, 9 and 1, 6.
  const Rebuilt rebuilt = Rebuild(tables, end);

  ASSERT_TRUE(rebuilt.result);
  EXPECT_EQ(rebuilt.list1, (std::vector<std::int16_t>{3, 9}));
  EXPECT_EQ(rebuilt.list2, (std::vector<std::int16_t>{1, 6}));
}

}  // namespace
