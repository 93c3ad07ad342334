// Writes the benchmark's cases, each in a folder of its own under the
// folder given, and tells how many states the search's worst case settles.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "coverchk/coverchk.h"
#include "matchchk/matchchk.h"
#include "matchchk/search/engine.h"
#include "matchchk/search/index.h"
#include "matchchk/text_io.h"
#include "matchsolve/answer_text.h"
#include "platform/heap.h"
#include "testing/cases.h"
#include "testing/collections.h"
#include "testing/memory_platform.h"

namespace {

namespace fs = std::filesystem;

// Observer handed to RunSearch: it counts the calls to Selected and ignores the other two events,
// so the search carries no counter of its own.
class SettledCounter {
 public:
  void Selected(const matchchk::SearchState&, std::int32_t) { ++settled; }
  void Offered(const matchchk::SearchState&, std::int32_t) {}
  void Improved(const matchchk::SearchState&, std::int32_t, const matchchk::SearchState&,
                const matchchk::SearchStep&) {}
  int settled = 0;
};

bool WriteFile(const fs::path& path, const std::string& text) {
  // Binary mode keeps the CRLF line ends exactly as the texts hold them. A failed open is not
  // tested here, since it leaves the stream in a failed state that the check below sees.
  std::ofstream out(path, std::ios::binary);
  out << text;
  // Closing flushes what is still buffered, so a write that fails only then, as on a full disk, is
  // caught by the check that follows.
  out.close();
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

// The checker's own optimal answer, found by its own search, and how many
// states that search settled.
bool SolvedAnswer(const reference::MatchCollections& collections, std::string& answer,
                  int& settled) {
  const reference::OwnedCollection collection1(collections.first);
  const reference::OwnedCollection collection2(collections.second);
  reference::MemoryFiles files;
  reference::MemoryOutput output;
  matchchk::TextIo io(files, output);
  platform::Heap heap;
  matchchk::SearchIndex index;
  SettledCounter counter;
  matchchk::SearchTables tables;
  std::int32_t optimum = 0;
  matchchk::Representation first;
  matchchk::Representation second;
  // On failure the function returns before answer and settled are assigned, so the caller's values
  // stay as they were. FormatAnswer reads optimum, first and second only after a successful
  // search.
  if (!matchchk::RunSearch(index, counter, io, heap,
                           {collection1.get(), collection2.get(), optimum, first, second},
                           tables)) {
    return false;
  }
  settled = counter.settled;
  answer = matchsolve::FormatAnswer(collection1.get(), collection2.get(), optimum, first, second);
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
  // These names must match the three paths built further down, because WriteFile does not create
  // folders.
  for (const char* name : {"search_worst_case", "largest_answer", "cover_full_table"}) {
    fs::create_directories(root / name, error);
    // The error code is tested, not the return value, which is also false when the folder already
    // exists; a second run into the same root therefore works.
    if (error) {
      std::fprintf(stderr, "cannot make %s: %s\n", (root / name).c_str(), error.message().c_str());
      return 1;
    }
  }

  const reference::MatchCollections worst = reference::SearchWorstCase();
  std::string answer;
  int settled = 0;
  // Only this case needs a search for its answer; the other two answers are constructed directly.
  if (!SolvedAnswer(worst, answer, settled)) {
    std::fprintf(stderr, "the search failed on its worst case\n");
    return 1;
  }
  const reference::MatchCollections largest = reference::LargestAnswerCollections();
  const fs::path worst_case = root / "search_worst_case";
  const fs::path largest_case = root / "largest_answer";
  const fs::path cover_case = root / "cover_full_table";
  // The chain stops at the first failed write and leaves the files already written in place.
  // MatchInput and LargestAnswer need no qualifier because they are found through their argument's
  // type, while the cover functions take no argument.
  const bool written =
      WriteFile(worst_case / matchchk::kInputFileName, MatchInput(worst)) &&
      WriteFile(worst_case / matchchk::kAnswerFileName, answer) &&
      WriteFile(largest_case / matchchk::kInputFileName, MatchInput(largest)) &&
      WriteFile(largest_case / matchchk::kAnswerFileName, LargestAnswer(largest)) &&
      WriteFile(cover_case / coverchk::kInputFileName, reference::CoverInput()) &&
      WriteFile(cover_case / coverchk::kAnswerFileName, reference::CoverAnswer());
  if (!written)
    return 1;
  std::printf("search worst case: the search settles %d of 10200 states\n", settled);
  return 0;
}
