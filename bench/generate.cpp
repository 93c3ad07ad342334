// Writes the benchmark's cases, each in a folder of its own under the
// folder given, and tells how many states the search's worst case settles.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/cases.h"
#include "bench/collections.h"
#include "bench/null_platform.h"
#include "matchchk/search_engine.h"
#include "matchchk/search_index.h"
#include "matchchk/text_io.h"
#include "platform/heap.h"

namespace {

namespace fs = std::filesystem;

class SettledCounter {
 public:
  void Selected(const matchchk::SearchState&, std::int32_t) { ++settled; }
  void Improved(const matchchk::SearchState&, std::int32_t, const matchchk::SearchState&,
                const matchchk::SearchStep&) {}
  int settled = 0;
};

bool WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

std::string Line(const bench::Strings& strings, const matchchk::Representation& r) {
  std::string line;
  for (int k = 1; k <= r.Count; ++k) {
    if (k > 1)
      line += '+';
    line += strings[static_cast<std::size_t>(r.Entry(k) - 1)];
  }
  return line;
}

// The checker's own optimal answer, found by its own search, and how many
// states that search settled.
bool SolvedAnswer(const bench::MatchCollections& collections, std::string& answer, int& settled) {
  const bench::Collections owned(collections);
  bench::NoFiles files;
  bench::NoOutput output;
  matchchk::TextIo io(files, output);
  platform::Heap heap;
  matchchk::SearchIndex index;
  SettledCounter counter;
  matchchk::SearchTables tables;
  std::int32_t optimum = 0;
  matchchk::Representation first;
  matchchk::Representation second;
  if (!matchchk::SolveTaskWith(index, counter, io, heap, owned.First(), owned.Second(), optimum,
                               first, second, tables)) {
    return false;
  }
  settled = counter.settled;
  answer = std::to_string(optimum) + "\r\n";
  if (optimum != 0)
    answer += Line(collections.First, first) + "\r\n" + Line(collections.Second, second) + "\r\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_generate FOLDER\n");
    return 2;
  }
  const fs::path root = argv[1];
  std::error_code error;
  for (const char* name : {"search_worst_case", "largest_answer", "cover_full_table"}) {
    fs::create_directories(root / name, error);
    if (error) {
      std::fprintf(stderr, "cannot make %s: %s\n", (root / name).c_str(), error.message().c_str());
      return 1;
    }
  }

  const bench::MatchCollections worst = bench::SearchWorstCase();
  std::string answer;
  int settled = 0;
  if (!SolvedAnswer(worst, answer, settled)) {
    std::fprintf(stderr, "the search failed on its worst case\n");
    return 1;
  }
  const bench::MatchCollections largest = bench::LargestAnswerCollections();
  const bool written = WriteFile(root / "search_worst_case" / "match.in", MatchInput(worst)) &&
                       WriteFile(root / "search_worst_case" / "MATCH.OUT", answer) &&
                       WriteFile(root / "largest_answer" / "match.in", MatchInput(largest)) &&
                       WriteFile(root / "largest_answer" / "MATCH.OUT", LargestAnswer(largest)) &&
                       WriteFile(root / "cover_full_table" / "lazy.in", bench::CoverInput()) &&
                       WriteFile(root / "cover_full_table" / "lazy.out", bench::CoverAnswer());
  if (!written)
    return 1;
  std::printf("search worst case: the search settles %d of 10200 states\n", settled);
  return 0;
}
