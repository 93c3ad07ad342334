// The search alone, in-process: the indexed search that the checker uses
// against the literal full scan that the tests hold it against, on the search's worst case and on
// the collections of the largest answer. Ends with the ratios.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "matchchk/search/engine.h"
#include "matchchk/search/search.h"
#include "matchchk/text_io.h"
#include "platform/heap.h"
#include "testing/cases.h"
#include "testing/collections.h"
#include "testing/full_scan.h"
#include "testing/memory_platform.h"

namespace {

// A whole SolveTask per iteration: the checker's own, or the same search
// over the tests' literal full scan.
void Search(benchmark::State& state, bool indexed, const reference::MatchCollections& collections) {
  const reference::OwnedCollection collection1(collections.first);
  const reference::OwnedCollection collection2(collections.second);
  reference::MemoryFiles files;
  reference::MemoryOutput output;
  for (auto _ : state) {
    matchchk::TextIo io(files, output);
    platform::Heap heap;
    std::int32_t optimum = 0;
    matchchk::Representation first;
    matchchk::Representation second;
    bool solved = false;
    if (indexed) {
      solved = matchchk::SolveTask(io, heap,
                                   {collection1.get(), collection2.get(), optimum, first, second});
    } else {
      matchchk::SearchTables tables;
      reference::FullScan scan(tables);
      matchchk::NoObserver observer;
      solved = matchchk::RunSearch(scan, observer, io, heap,
                                   {collection1.get(), collection2.get(), optimum, first, second},
                                   tables);
    }
    benchmark::DoNotOptimize(solved);
    benchmark::DoNotOptimize(optimum);
  }
}

// Keeps the time per iteration of every benchmark, by name.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      seconds[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> seconds;
};

}  // namespace

int main(int argc, char** argv) {
  const reference::MatchCollections worst = reference::SearchWorstCase();
  const reference::MatchCollections largest = reference::LargestAnswerCollections();
  const struct {
    const char* name;
    const reference::MatchCollections* collections;
  } cases[] = {{"WorstCase", &worst}, {"LargestAnswer", &largest}};
  for (const auto& c : cases) {
    benchmark::RegisterBenchmark((std::string("Search/") + c.name + "/Indexed").c_str(), Search,
                                 true, *c.collections)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("Search/") + c.name + "/FullScan").c_str(), Search,
                                 false, *c.collections)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const auto& c : cases) {
    const std::string base = std::string("Search/") + c.name;
    const auto indexed = reporter.seconds.find(base + "/Indexed");
    const auto full = reporter.seconds.find(base + "/FullScan");
    if (indexed != reporter.seconds.end() && full != reporter.seconds.end()) {
      std::printf("%s: the full scan takes %.1f times as long as the indexed search\n", c.name,
                  full->second / indexed->second);
    }
  }
  benchmark::Shutdown();
  return 0;
}
