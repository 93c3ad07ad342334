#include "matchchk/search.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "matchchk/heap_blocks.h"
#include "matchchk/prefix_trie.h"
#include "matchchk/search_selection.h"
#include "matchchk/search_tables.h"
#include "matchchk/state_queue.h"
#include "matchchk/verification.h"

namespace matchchk {
namespace {

constexpr SearchState kBeforeStart = {2, -1, -1};

static_assert(StateQueue::kStates == kStates && StateQueue::kMaxStep == kMaxStringLength);

// The index of the fast search, in fixed storage of its own so that the
// heap's blocks stay exactly as they are. One search runs at a time.
struct SearchIndex {
  StateQueue Queue;
  PrefixTrie Tries[2];  // of collection 1 and collection 2
  // By side and offset: the strings j for which (side, j, offset) has been
  // offered a way by a string that covers a remainder.
  StringMask Offered[2][kOffsets];
};
SearchIndex the_index;

// Dijkstra's algorithm over the states of the two concatenations, with every
// start state as a source. Without an index it is the literal one: a scan
// of the tables for the next state and a comparison per string. With one,
// the queue gives the same next state and the tries the same strings.
class Search {
 public:
  Search(const Collection& collection1, const Collection& collection2, SearchTables& tables,
         SearchIndex* index, SearchObserver* observer)
      : collections_{&collection1, &collection2},
        tables_(tables),
        index_(index),
        observer_(observer) {}

  void Initialise();
  void Run();
  // The end state of least Dist, or nothing when none was reached.
  std::optional<SearchState> BestEndState() const;
  std::int32_t Dist(const SearchState& state) const { return tables_.Dist[Index(state)]; }

 private:
  static int Index(const SearchState& s) { return StateIndex(s.Side, s.StrNo, s.Offset); }
  static SearchState StateAt(int index) {
    return {static_cast<std::int16_t>(index / (kMaxStrings * kOffsets)),
            static_cast<std::int16_t>(index / kOffsets % kMaxStrings + 1),
            static_cast<std::int16_t>(index % kOffsets)};
  }
  const String50& StringOf(const SearchState& s) const {
    return collections_[s.Side]->String(s.StrNo);
  }

  std::optional<SearchState> SelectNext() const;
  std::optional<SearchState> ScanForNext() const;
  void RelaxFrom(const SearchState& selected);
  void RelaxByComparing(const SearchState& selected);
  void RelaxByTrie(const SearchState& selected);
  // Takes the way to state `index` when it is strictly shorter than the
  // known one.
  void Offer(int index, std::int32_t candidate_dist, const SearchState& selected,
             const SearchStep& step) {
    if (tables_.Dist[index] > candidate_dist)
      Improve(index, candidate_dist, selected, step);
  }
  void Improve(int index, std::int32_t candidate_dist, const SearchState& selected,
               const SearchStep& step);

  const Collection* collections_[2];
  SearchTables& tables_;
  SearchIndex* index_;
  bool use_tries_ = false;
  SearchObserver* observer_;
};

void Search::Initialise() {
  for (int i = 0; i < kStates; ++i) {
    tables_.Dist[i] = kUnreached;
    tables_.Settled[i] = 0;
  }
  if (index_) {
    index_->Queue.Reset();
    std::fill_n(&index_->Offered[0][0], 2 * kOffsets, StringMask{});
    // A byte outside A to Z has no place in a trie; such collections, which
    // only tests make, are compared string by string.
    use_tries_ =
        index_->Tries[0].Build(*collections_[0]) && index_->Tries[1].Build(*collections_[1]);
  }
  const Collection& first = *collections_[0];
  for (std::int16_t i = 1; i <= first.Count; ++i) {
    const int start = StateIndex(0, i, 0);
    tables_.Dist[start] = first.String(i).Length;
    tables_.SetPrevState(start, kBeforeStart);
    tables_.SetPrevStep(start, {0, i});
    if (index_)
      index_->Queue.Insert(start, first.String(i).Length);
  }
}

std::optional<SearchState> Search::SelectNext() const {
  if (!index_)
    return ScanForNext();
  const int index = index_->Queue.TakeLeast();
  if (index < 0)
    return std::nullopt;
  return StateAt(index);
}

// The unsettled state of least Dist; among equal ones the first in the
// order side, string number, offset.
std::optional<SearchState> Search::ScanForNext() const {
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

void Search::Improve(int index, std::int32_t candidate_dist, const SearchState& selected,
                     const SearchStep& step) {
  const std::int32_t old_dist = tables_.Dist[index];
  if (index_) {
    // No step lowers a distance, so only unsettled states get here.
    if (old_dist == kUnreached)
      index_->Queue.Insert(index, candidate_dist);
    else
      index_->Queue.Lower(index, old_dist, candidate_dist);
  }
  tables_.Dist[index] = candidate_dist;
  tables_.SetPrevState(index, selected);
  tables_.SetPrevStep(index, step);
  if (observer_)
    observer_->Improved(StateAt(index), candidate_dist, selected, step);
}

void Search::RelaxFrom(const SearchState& selected) {
  if (use_tries_)
    RelaxByTrie(selected);
  else
    RelaxByComparing(selected);
}

void Search::RelaxByComparing(const SearchState& selected) {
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
    if (next_ended) {
      Offer(StateIndex(selected.Side, selected.StrNo, new_offset), dist, selected, {other, i});
    } else {
      Offer(StateIndex(other, i, new_offset), dist + strings.String(i).Length - new_offset,
            selected, {other, i});
    }
  }
}

// The improvements of RelaxByComparing, in the same order, from fewer
// candidates: the strings that agree with the remainder, by ascending
// number, less two kinds that cannot improve anything.
// - A string used up in the remainder leads to (Side, StrNo, Offset +
//   length) at the same Dist; an equal string of a lower number has led
//   there already.
// - A string j that covers a remainder of length r leads to (other, j, r)
//   at Dist + length - r. States are selected by ascending Dist, so a way
//   that an earlier selected state offered there was no longer than this.
void Search::RelaxByTrie(const SearchState& selected) {
  const std::int16_t other = static_cast<std::int16_t>(1 - selected.Side);
  const Collection& strings = *collections_[other];
  const String50& partial = StringOf(selected);
  const int remainder = partial.Length - selected.Offset;
  const std::int32_t dist = Dist(selected);
  const Agreement agreement =
      index_->Tries[other].Agreeing(partial.Chars + selected.Offset, remainder);
  StringMask& offered = index_->Offered[other][remainder];
  StringMask candidates = agreement.Longer.Without(offered);
  offered |= agreement.Longer;
  candidates |= agreement.Shorter;
  const int selected_index = Index(selected);
  const int covering_base = StateIndex(other, 1, remainder);
  for (int word = 0; word < 2; ++word) {
    for (std::uint64_t bits = candidates.Bits[word]; bits != 0; bits &= bits - 1) {
      const std::int16_t i = static_cast<std::int16_t>(word * 64 + std::countr_zero(bits) + 1);
      const int length = strings.String(i).Length;
      if (length < remainder) {
        Offer(selected_index + length, dist, selected, {other, i});
      } else {
        Offer(covering_base + (i - 1) * kOffsets, dist + length - remainder, selected, {other, i});
      }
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

bool SolveTaskUsing(Selection selection, TextIo& io, platform::Heap& heap,
                    const Collection& collection1, const Collection& collection2,
                    std::int32_t& optimum, Representation& representation1,
                    Representation& representation2, SearchObserver* observer,
                    SearchTables* tables_out) {
  SearchTables tables;
  if (!TakeTables(io, heap, tables))
    return false;
  if (tables_out)
    *tables_out = tables;
  Search search(collection1, collection2, tables,
                selection == Selection::kIndexed ? &the_index : nullptr, observer);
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

bool SolveTask(TextIo& io, platform::Heap& heap, const Collection& collection1,
               const Collection& collection2, std::int32_t& optimum,
               Representation& representation1, Representation& representation2,
               SearchObserver* observer) {
  return SolveTaskUsing(Selection::kIndexed, io, heap, collection1, collection2, optimum,
                        representation1, representation2, observer);
}

}  // namespace matchchk
