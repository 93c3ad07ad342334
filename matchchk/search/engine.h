#pragma once

#include <cstdint>
#include <optional>

#include "matchchk/matchchk.h"
#include "matchchk/search/rebuild.h"
#include "matchchk/search/state.h"
#include "matchchk/search/tables.h"
#include "matchchk/text_io.h"
#include "matchchk/types.h"
#include "platform/heap.h"

namespace matchchk {

// Told nothing: the checker's own search.
struct NoObserver {
  void Selected(const SearchState&, std::int32_t) {}
  void Offered(const SearchState&, std::int32_t) {}
  void Improved(const SearchState&, std::int32_t, const SearchState&, const SearchStep&) {}
};

// Dijkstra's algorithm over the states of the two concatenations, with every
// start state as a source. `IndexPolicy` gives the next state and lays the
// strings of the other side against the remainder of a selected state
// (SearchIndex, or the literal full scan that the tests hold it against);
// `ObserverPolicy` is told of every selection, every way offered to a
// state and every improvement, in order.
template <typename IndexPolicy, typename ObserverPolicy>
class Search {
 public:
  Search(const Collection& collection1, const Collection& collection2, SearchTables& tables,
         IndexPolicy& index, ObserverPolicy& observer)
      : Collections{&collection1, &collection2}, Tables(tables), Index(index), Observer(observer) {}

  // False when the index cannot take these collections.
  bool Initialise() {
    // Only the states of the strings there are: no step leads anywhere
    // else, and a small task then touches little of the tables.
    for (int side = 0; side <= 1; ++side) {
      const int end = StateIndex(side, Collections[side]->Count + 1, 0);
      for (int i = StateIndex(side, 1, 0); i < end; ++i) {
        Tables.Dist[i] = kUnreached;
        Tables.Settled[i] = 0;
      }
    }
    if (!Index.Start(*Collections[0], *Collections[1]))
      return false;
    const Collection& first = *Collections[0];
    for (std::int16_t i = 1; i <= first.Count; ++i) {
      const int start = StateIndex(0, i, 0);
      Tables.Dist[start] = first.String(i).Length;
      Tables.SetPrevState(start, kBeforeStart);
      Tables.SetPrevStep(start, {0, i});
      Index.Reached(start, kUnreached, first.String(i).Length);
    }
    return true;
  }

  void Run() {
    for (int pass = 1; pass <= kStates; ++pass) {
      const int selected = Index.TakeNext();
      if (selected < 0)
        return;
      const SearchState state = StateAt(selected);
      Observer.Selected(state, Tables.Dist[selected]);
      Index.Relax(state, Tables.Dist[selected],
                  [&](int index, std::int32_t dist, const SearchStep& step) {
                    Offer(index, dist, state, step);
                  });
      Tables.Settled[selected] = 1;
    }
  }

  // The end state of least Dist, or nothing when none was reached.
  std::optional<SearchState> BestEndState() const {
    std::int32_t least = kUnreached;
    std::optional<SearchState> best;
    for (std::int16_t side = 0; side <= 1; ++side) {
      for (std::int16_t j = 1; j <= Collections[side]->Count; ++j) {
        const SearchState end{side, j, Collections[side]->String(j).Length};
        if (Dist(end) < least) {
          least = Dist(end);
          best = end;
        }
      }
    }
    return best;
  }

  std::int32_t Dist(const SearchState& state) const { return Tables.Dist[StateIndex(state)]; }

 private:
  // Takes the way to state `index` when it is strictly shorter than the
  // known one. No step lowers a distance, so a settled state is never
  // improved.
  void Offer(int index, std::int32_t candidate_dist, const SearchState& selected,
             const SearchStep& step) {
    Observer.Offered(StateAt(index), candidate_dist);
    const std::int32_t old_dist = Tables.Dist[index];
    if (old_dist <= candidate_dist)
      return;
    Index.Reached(index, old_dist, candidate_dist);
    Tables.Dist[index] = candidate_dist;
    Tables.SetPrevState(index, selected);
    Tables.SetPrevStep(index, step);
    Observer.Improved(StateAt(index), candidate_dist, selected, step);
  }

  const Collection* Collections[2];
  SearchTables& Tables;
  IndexPolicy& Index;
  ObserverPolicy& Observer;
};

// SolveTask over the given index and observer; `tables` receives the
// search's four tables once they are taken.
template <typename IndexPolicy, typename ObserverPolicy>
bool RunSearch(IndexPolicy& index, ObserverPolicy& observer, TextIo& io, platform::Heap& heap,
               const SolverRun& run, SearchTables& tables) {
  if (!TakeSearchTables(io, heap, tables))
    return false;
  Search<IndexPolicy, ObserverPolicy> search(run.Collection1, run.Collection2, tables, index,
                                             observer);
  if (!search.Initialise()) {
    io.WriteLine(kInternalErrorLine);
    return false;
  }
  search.Run();
  const std::optional<SearchState> end = search.BestEndState();
  if (!end) {
    run.Optimum = 0;
    return true;
  }
  run.Optimum = search.Dist(*end);
  return RebuildRepresentations(io, heap, tables, *end, run.Representation1, run.Representation2);
}

}  // namespace matchchk
