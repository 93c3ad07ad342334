#include "matchchk/search.h"

#include <optional>

#include "matchchk/heap_blocks.h"
#include "matchchk/search_tables.h"
#include "matchchk/verification.h"

namespace matchchk {
namespace {

constexpr SearchState kBeforeStart = {2, -1, -1};

// Dijkstra's algorithm over the states of the two concatenations, with every
// start state as a source.
class Search {
 public:
  Search(const Collection& collection1, const Collection& collection2, SearchTables& tables,
         SearchObserver* observer)
      : collections_{&collection1, &collection2}, tables_(tables), observer_(observer) {}

  void Initialise();
  void Run();
  // The end state of least Dist, or nothing when none was reached.
  std::optional<SearchState> BestEndState() const;
  std::int32_t Dist(const SearchState& state) const { return tables_.Dist[Index(state)]; }

 private:
  static int Index(const SearchState& s) { return StateIndex(s.Side, s.StrNo, s.Offset); }
  const String50& StringOf(const SearchState& s) const {
    return collections_[s.Side]->String(s.StrNo);
  }

  std::optional<SearchState> SelectNext() const;
  void RelaxFrom(const SearchState& selected);

  const Collection* collections_[2];
  SearchTables& tables_;
  SearchObserver* observer_;
};

void Search::Initialise() {
  for (int i = 0; i < kStates; ++i) {
    tables_.Dist[i] = kUnreached;
    tables_.Settled[i] = 0;
  }
  const Collection& first = *collections_[0];
  for (std::int16_t i = 1; i <= first.Count; ++i) {
    const int start = StateIndex(0, i, 0);
    tables_.Dist[start] = first.String(i).Length;
    tables_.SetPrevState(start, kBeforeStart);
    tables_.SetPrevStep(start, {0, i});
  }
}

// The unsettled state of least Dist; among equal ones the first in the
// order side, string number, offset.
std::optional<SearchState> Search::SelectNext() const {
  std::int32_t least = kUnreached;
  std::optional<SearchState> selected;
  for (std::int16_t side = 0; side <= 1; ++side) {
    for (std::int16_t str_no = 1; str_no <= collections_[side]->Count; ++str_no) {
      for (std::int16_t offset = 0; offset < kOffsets; ++offset) {
        const int i = StateIndex(side, str_no, offset);
        if (tables_.Settled[i] == 0 && tables_.Dist[i] < least) {
          least = tables_.Dist[i];
          selected = SearchState{side, str_no, offset};
        }
      }
    }
  }
  return selected;
}

void Search::RelaxFrom(const SearchState& selected) {
  const std::int16_t other = static_cast<std::int16_t>(1 - selected.Side);
  const Collection& strings = *collections_[other];
  const String50& partial = StringOf(selected);
  const std::int32_t dist = Dist(selected);
  for (std::int16_t i = 1; i <= strings.Count; ++i) {
    bool next_ended = false;
    std::int16_t new_offset = 0;
    if (!CompareRemainder(partial, selected.Offset, strings.String(i), next_ended, new_offset)) {
      continue;
    }
    const SearchState candidate = next_ended
                                      ? SearchState{selected.Side, selected.StrNo, new_offset}
                                      : SearchState{other, i, new_offset};
    const std::int32_t candidate_dist =
        next_ended ? dist : dist + strings.String(i).Length - new_offset;
    const int c = Index(candidate);
    if (tables_.Dist[c] > candidate_dist) {
      tables_.Dist[c] = candidate_dist;
      tables_.SetPrevState(c, selected);
      tables_.SetPrevStep(c, {other, i});
      if (observer_)
        observer_->Improved(candidate, candidate_dist, selected, {other, i});
    }
  }
}

void Search::Run() {
  for (int pass = 1; pass <= kStates; ++pass) {
    std::optional<SearchState> selected = SelectNext();
    if (!selected)
      return;
    if (observer_)
      observer_->Selected(*selected, Dist(*selected));
    RelaxFrom(*selected);
    tables_.Settled[Index(*selected)] = 1;
  }
}

std::optional<SearchState> Search::BestEndState() const {
  std::int32_t least = kUnreached;
  std::optional<SearchState> best;
  for (std::int16_t side = 0; side <= 1; ++side) {
    for (std::int16_t j = 1; j <= collections_[side]->Count; ++j) {
      const SearchState end{side, j, collections_[side]->String(j).Length};
      if (Dist(end) < least) {
        least = Dist(end);
        best = end;
      }
    }
  }
  return best;
}

bool TakeTables(TextIo& io, platform::Heap& heap, SearchTables& tables) {
  return TakeBlock(heap, io, kDistBlock, tables.Dist) &&
         TakeBlock(heap, io, kPrevStateBlock, tables.PrevState) &&
         TakeBlock(heap, io, kPrevStepBlock, tables.PrevStep) &&
         TakeBlock(heap, io, kSettledBlock, tables.Settled);
}

}  // namespace

bool SolveTask(TextIo& io, platform::Heap& heap, const Collection& collection1,
               const Collection& collection2, std::int32_t& optimum,
               Representation& representation1, Representation& representation2,
               SearchObserver* observer) {
  SearchTables tables;
  if (!TakeTables(io, heap, tables))
    return false;
  Search search(collection1, collection2, tables, observer);
  search.Initialise();
  search.Run();
  std::optional<SearchState> end = search.BestEndState();
  if (!end) {
    optimum = 0;
    return true;
  }
  optimum = search.Dist(*end);
  return RebuildRepresentations(io, heap, tables, *end, representation1, representation2);
}

}  // namespace matchchk
