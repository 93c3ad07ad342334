/*
 * Runs one search on an in-memory platform and copies what it leaves into an Outcome. Each public
 * Solve function wraps its search in a callable and passes it to Keep, which supplies the files,
 * the heap and the marked outputs, then reads the results back while that heap still exists. The
 * observed variants go through SolveObserved, which adds a recorder and moves its events into the
 * outcome after Keep returns. The remaining helpers build representations or turn them,
 * collections and events into text.
 */
#include "tests/matchchk/solving_fixtures.h"

#include <cstring>

#include "matchchk/search/engine.h"
#include "matchchk/search/index.h"
#include "matchchk/search/search.h"
#include "matchchk/text_io.h"
#include "platform/heap.h"
#include "testing/full_scan.h"
#include "testing/memory_platform.h"

namespace solving_test {
namespace {

// Side 0 is collection 1 and side 1 is collection 2. (0, 1, 1) is string 1 of collection 1 with
// its first character already matched.
std::string Show(const matchchk::SearchState& s) {
  return "(" + std::to_string(s.Side) + ", " + std::to_string(s.StrNo) + ", " +
         std::to_string(s.Offset) + ")";
}

// The observer handed to RunSearch. Events keep the order of the calls, which is what the pass
// tests compare.
class Recorder {
 public:
  void Selected(const matchchk::SearchState& state, std::int32_t dist) {
    // The last two fields are value-initialized because the defaulted equality of SearchEvent
    // compares them for selections too.
    events.push_back({true, state, dist, {}, {}});
  }
  // Offers are only counted, since those that improve nothing leave no event.
  void Offered(const matchchk::SearchState&, std::int32_t) { ++offered; }
  void Improved(const matchchk::SearchState& state, std::int32_t dist,
                const matchchk::SearchState& from, const matchchk::SearchStep& step) {
    events.push_back({false, state, dist, from, step});
  }
  std::vector<SearchEvent> events;
  int offered = 0;
};

// Runs `solve(io, heap, optimum, representation1, representation2)` and
// keeps what it leaves, the tables too once `tables` holds them: at the
// states of the strings of `first` and `second`, the only ones a search
// sets.
template <typename SolveFunction>
Outcome Keep(SolveFunction solve, const matchchk::SearchTables& tables,
             const matchchk::Collection& first, const matchchk::Collection& second) {
  reference::MemoryFiles files;
  reference::MemoryOutput output;
  matchchk::TextIo io(files, output);
  // The heap is local to this call, so tables and lists in its blocks are copied out below instead
  // of being returned as pointers.
  platform::Heap heap;
  // The marker count and the null pointer let a write to either field show afterwards.
  matchchk::Representation representation1{kUntouchedCount, nullptr};
  matchchk::Representation representation2{kUntouchedCount, nullptr};
  Outcome outcome;
  // The optimum is written straight into the outcome; if the solve never sets it, the initial -1
  // remains.
  outcome.result = solve(io, heap, outcome.optimum, representation1, representation2);
  outcome.report = output.text();
  // Settled is the last of the four search tables to be taken, so once it is set the other three
  // are too. Without tables the loop is skipped.
  for (int side = 0; side <= 1 && tables.Settled != nullptr; ++side) {
    // The end is offset 0 of the string after the last. With two strings the range covers all
    // offsets of strings 1 and 2, and with none it is empty.
    const int end = matchchk::StateIndex(side, (side == 0 ? first : second).Count + 1, 0);
    for (int i = matchchk::StateIndex(side, 1, 0); i < end; ++i) {
      outcome.dist.push_back(tables.Dist[i]);
      outcome.settled.push_back(tables.Settled[i]);
      const bool reached = tables.Dist[i] != matchchk::kUnreached;
      // Unreached states get a default value, which keeps the four vectors parallel and comparable
      // between runs.
      outcome.prev_state.push_back(reached ? tables.GetPrevState(i) : matchchk::SearchState{});
      outcome.prev_step.push_back(reached ? tables.GetPrevStep(i) : matchchk::SearchStep{});
    }
  }
  outcome.representations_untouched =
      representation1.Count == kUntouchedCount && representation2.Count == kUntouchedCount &&
      representation1.Entries == nullptr && representation2.Entries == nullptr;
  if (!outcome.representations_untouched) {
    outcome.representation1 = EntriesOf(representation1);
    outcome.representation2 = EntriesOf(representation2);
  }
  return outcome;
}

// The index policy is the only part that differs between the checker's search and the full scan,
// so their outcomes can be compared field by field.
template <typename IndexPolicy>
Outcome SolveObserved(IndexPolicy& index, matchchk::SearchTables& tables,
                      const reference::OwnedCollection& first,
                      const reference::OwnedCollection& second) {
  Recorder recorder;
  // `tables` must be the same object in the callable and in Keep, because Keep reads the pointers
  // that RunSearch sets in it.
  Outcome outcome = Keep(
      [&](matchchk::TextIo& io, platform::Heap& heap, std::int32_t& optimum,
          matchchk::Representation& representation1, matchchk::Representation& representation2) {
        return matchchk::RunSearch(
            index, recorder, io, heap,
            {first.get(), second.get(), optimum, representation1, representation2}, tables);
      },
      tables, first.get(), second.get());
  outcome.events = std::move(recorder.events);
  outcome.offered = recorder.offered;
  return outcome;
}

}  // namespace

OwnedRepresentation::OwnedRepresentation(const std::vector<std::int16_t>& entries,
                                         std::int16_t beyond)
    : entries_(entries) {
  // The count is taken before the resize, which brings the vector to kMaxEntries: {1, 2} gives a
  // count of 2, with `beyond` from the third entry on.
  representation_.Count = static_cast<std::int16_t>(entries_.size());
  entries_.resize(matchchk::kMaxEntries, beyond);
  // Taken after the resize, which may move the block.
  representation_.Entries = entries_.data();
}

std::vector<std::int16_t> EntriesOf(const matchchk::Representation& representation) {
  std::vector<std::int16_t> entries;
  // Entry counts from 1. A count still at the marker -5 gives no pass, so a null list is not read.
  for (int k = 1; k <= representation.Count; ++k)
    entries.push_back(representation.Entry(k));
  return entries;
}

std::string Spell(const matchchk::Collection& collection,
                  const std::vector<std::int16_t>& entries) {
  std::string text;
  // Each entry must be a valid string number of the collection; no entries spell "".
  for (std::int16_t entry : entries)
    text += collection.String(entry).View();
  return text;
}

std::string Describe(const std::vector<std::string>& first,
                     const std::vector<std::string>& second) {
  std::string text = "collection 1:";
  for (const std::string& s : first)
    text += " \"" + s + "\"";
  text += "; collection 2:";
  for (const std::string& s : second)
    text += " \"" + s + "\"";
  return text;
}

std::string Show(const SearchEvent& e) {
  if (e.selected)
    return "select " + Show(e.state) + " " + std::to_string(e.dist);
  return "  " + Show(e.state) + " to " + std::to_string(e.dist) + " from " + Show(e.from) +
         " by side " + std::to_string(e.step.Side) + " string " + std::to_string(e.step.StrNo);
}

Outcome SolveUnobserved(const reference::OwnedCollection& first,
                        const reference::OwnedCollection& second) {
  const matchchk::SearchTables none;
  // Its Settled stays null, so Keep copies no tables.
  return Keep(
      [&](matchchk::TextIo& io, platform::Heap& heap, std::int32_t& optimum,
          matchchk::Representation& representation1, matchchk::Representation& representation2) {
        return matchchk::SolveTask(
            io, heap, {first.get(), second.get(), optimum, representation1, representation2});
      },
      none, first.get(), second.get());
}

Outcome SolveIndexed(const reference::OwnedCollection& first,
                     const reference::OwnedCollection& second) {
  matchchk::SearchIndex index;
  matchchk::SearchTables tables;
  return SolveObserved(index, tables, first, second);
}

Outcome SolveByFullScan(const reference::OwnedCollection& first,
                        const reference::OwnedCollection& second) {
  matchchk::SearchTables tables;
  // The scan receives the tables before the search fills them, so SolveObserved must be given this
  // same object.
  reference::FullScan scan(tables);
  return SolveObserved(scan, tables, first, second);
}

}  // namespace solving_test
