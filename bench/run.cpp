// Times each checker, as a whole process, against `cat` of the same two
// files (or, for the start-up, against a program that does nothing):
// alternating runs, the median of the per-pair ratios and the ratio of the
// fastest runs (the machine at its quietest); and the checker's peak
// memory, taken by peak_memory. The large files are written one case at a
// time and deleted after it, so that at most 256 MiB of them is on disk.
//
// Each case is also run under the kattis protocol, by judgeadapt and by
// the one-file kattis checker, against the checker alone on the same files
// (for the start-up cases, against the program that does nothing). A
// rejected answer that has an accepted twin is also run under the kattis
// protocol against that twin.
//
// usage: bench_run CASES MATCHCHK COVERCHK [PAIRS [CASE...]]
// With CASE names, only those cases run.

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "coverchk/coverchk.h"
#include "matchchk/matchchk.h"

extern char** environ;

namespace {

// A piece of a file that a case writes itself: `text`, or when `bytes` is
// not 0, `text` over and over for that many bytes.
struct Piece {
  std::string_view text;
  std::uint64_t bytes = 0;
};

struct WrittenFile {
  std::string_view name;
  std::vector<Piece> pieces;
};

struct Case {
  const char* folder;
  const char* program;  // "matchchk" or "coverchk"
  std::string_view files[2];
  int exit_code;  // the verdict the case must get
  double target;  // the most the ratio may be
  // Written into the folder before the case and deleted after it; when
  // there are none, bench_generate has written the files.
  std::vector<WrittenFile> written = {};
  // Held against a program that does nothing, not against `cat` of the
  // files: the cost of starting a run.
  bool against_nothing = false;
  // A rejected answer's accepted twin, the same file up to its fault: the
  // rejected one is also timed against it under the kattis protocol, where
  // the finding is filled, so that finding the fault's place shows.
  std::vector<Piece> accepted_twin = {};
};

// The accepted twin's name in the case's folder.
constexpr std::string_view kTwinFileName = "accepted.out";

constexpr std::uint64_t kLarge = std::uint64_t{256} << 20;
// A large file costs about what reading it costs: the scans must keep up
// with the copy out of the page cache, and on the runs of blanks and line
// ends, the cheapest bytes to take, nearly vanish beside it.
constexpr double kLargeTarget = 1.3;
constexpr double kBlankTarget = 1.2;
constexpr std::string_view kWorkedInput = "2\r\nAB\r\nD\r\n2\r\nA\r\nBD\r\n";
constexpr std::string_view kWorkedAnswer = "3\r\nAB+D\r\nA+BD\r\n";
constexpr std::string_view kDisjointInput = "1\r\nA\r\n1\r\nB\r\n";
constexpr std::string_view kPairInput = "2 3\n1 0 1\n0 1 1\n";
constexpr std::string_view kMatchFiles[2] = {matchchk::kInputFileName, matchchk::kAnswerFileName};
constexpr std::string_view kCoverFiles[2] = {coverchk::kInputFileName, coverchk::kAnswerFileName};

const Case kCases[] = {
    {"search_worst_case", "matchchk", {kMatchFiles[0], kMatchFiles[1]}, 0, 5.0},
    {"largest_answer", "matchchk", {kMatchFiles[0], kMatchFiles[1]}, 102, 3.0},
    {"cover_full_table", "coverchk", {kCoverFiles[0], kCoverFiles[1]}, 1, 2.0},
    // Files far beyond any answer, which the rules make the checkers read
    // to their end.
    {"zero_then_blanks",
     "matchchk",
     {kMatchFiles[0], kMatchFiles[1]},
     0,
     kBlankTarget,
     {{kMatchFiles[0], {{kDisjointInput}}},
      {kMatchFiles[1], {{"0\r\n"}, {" \t\r\n  \r\n", kLarge}}}}},
    {"answer_then_blanks",
     "matchchk",
     {kMatchFiles[0], kMatchFiles[1]},
     0,
     kBlankTarget,
     {{kMatchFiles[0], {{kWorkedInput}}}, {kMatchFiles[1], {{kWorkedAnswer}, {"\r\n", kLarge}}}}},
    {"blank_lines_before_count",
     "matchchk",
     {kMatchFiles[0], kMatchFiles[1]},
     0,
     kBlankTarget,
     {{kMatchFiles[0], {{"\r\n", kLarge}, {kDisjointInput}}}, {kMatchFiles[1], {{"0"}}}}},
    {"long_lines",
     "matchchk",
     {kMatchFiles[0], kMatchFiles[1]},
     0,
     kLargeTarget,
     {{kMatchFiles[0],
       {{"2\r\n"}, {"A", kLarge / 2}, {"\r\n"}, {"B", kLarge / 2}, {"\r\n1\r\nC\r\n"}}},
      {kMatchFiles[1], {{"0"}}}}},
    {"cover_crlf_before_counts",
     "coverchk",
     {kCoverFiles[0], kCoverFiles[1]},
     1,
     kBlankTarget,
     {{kCoverFiles[0], {{"\r\n", kLarge}, {kPairInput}}}, {kCoverFiles[1], {{"2 1 2"}}}}},
    {"cover_crs_between",
     "coverchk",
     {kCoverFiles[0], kCoverFiles[1]},
     1,
     kBlankTarget,
     {{kCoverFiles[0], {{kPairInput}}}, {kCoverFiles[1], {{"2\n1\n"}, {"\r", kLarge}, {"\n2\n"}}}}},
    {"cover_leading_zeros",
     "coverchk",
     {kCoverFiles[0], kCoverFiles[1]},
     1,
     kLargeTarget,
     {{kCoverFiles[0], {{kPairInput}}}, {kCoverFiles[1], {{"2\n1 "}, {"0", kLarge}, {"2\n"}}}}},
    // A fault at the far end of a large answer, beside its accepted twin:
    // the place of the fault is known from the one reading.
    {"answer_then_trash",
     "matchchk",
     {kMatchFiles[0], kMatchFiles[1]},
     102,
     kBlankTarget,
     {{kMatchFiles[0], {{kWorkedInput}}},
      {kMatchFiles[1], {{kWorkedAnswer}, {"\r\n", kLarge}, {"x"}}}},
     false,
     {{kWorkedAnswer}, {"\r\n", kLarge}}},
    {"cover_bad_last_number",
     "coverchk",
     {kCoverFiles[0], kCoverFiles[1]},
     102,
     kBlankTarget,
     {{kCoverFiles[0], {{kPairInput}}}, {kCoverFiles[1], {{"2\n1\n"}, {" \r\n", kLarge}, {"3\n"}}}},
     false,
     {{"2\n1\n"}, {" \r\n", kLarge}, {"2\n"}}},
    // Tiny files: the whole run against starting a program that does nothing.
    {"matchchk_start",
     "matchchk",
     {kMatchFiles[0], kMatchFiles[1]},
     0,
     1.3,
     {{kMatchFiles[0], {{kWorkedInput}}}, {kMatchFiles[1], {{kWorkedAnswer}}}},
     true},
    {"coverchk_start",
     "coverchk",
     {kCoverFiles[0], kCoverFiles[1]},
     1,
     1.3,
     {{kCoverFiles[0], {{kPairInput}}}, {kCoverFiles[1], {{"2 1 2"}}}},
     true},
};

constexpr long kMemoryTargetKb = 8 * 1024;
// How much slower than the checker alone a run under a judge's protocol
// may be, and how much slower than doing nothing its start.
constexpr double kAdaptedTarget = 1.2;
constexpr double kAdaptedStartTarget = 1.3;
// A rejected answer against its accepted twin: no dearer, within the noise.
constexpr double kRejectedTarget = 1.1;
constexpr int kKattisAccepted = 42;
constexpr int kKattisWrongAnswer = 43;
constexpr int kWarmUps = 3;
constexpr int kMemoryRuns = 5;

struct Run {
  double seconds = 0;
  int exit_code = -1;
};

double Now() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Runs `argv` in `folder` with standard output and error to /dev/null and standard
// input from `stdin_file` (in the folder) when one is named. A failure to
// start gives exit code -1.
Run Spawn(const std::string& folder, std::vector<std::string> args,
          const std::string& stdin_file = "") {
  std::vector<char*> argv;
  for (std::string& a : args)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  if (!stdin_file.empty())
    posix_spawn_file_actions_addopen(&actions, 0, stdin_file.c_str(), O_RDONLY, 0);
  Run run;
  const double start = Now();
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0)
    return run;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid)
    return run;
  run.seconds = Now() - start;
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Keeps this program, and so every run it starts, on the processor it is
// on: a run that moves between processors, or lands on one another program
// keeps busy, differs from the run it is paired with by more than the
// checkers do.
void StayOnThisProcessor() {
  const int processor = sched_getcpu();
  if (processor < 0)
    return;
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(processor, &set);
  sched_setaffinity(0, sizeof set, &set);
}

bool Write(const std::string& folder, const WrittenFile& file) {
  std::ofstream out(folder + "/" + std::string(file.name), std::ios::binary);
  std::string block;
  for (const Piece& piece : file.pieces) {
    if (piece.bytes == 0) {
      out << piece.text;
      continue;
    }
    block.clear();
    while (block.size() < (std::size_t{1} << 20))
      block += piece.text;
    for (std::uint64_t left = piece.bytes; left > 0;) {
      const std::uint64_t n = std::min<std::uint64_t>(left, block.size());
      out.write(block.data(), static_cast<std::streamsize>(n));
      left -= n;
    }
  }
  out.close();
  if (!out)
    std::fprintf(stderr, "cannot write %s/%.*s\n", folder.c_str(),
                 static_cast<int>(file.name.size()), file.name.data());
  return static_cast<bool>(out);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The most memory that `args` takes in `folder` over a few runs, or -1.
long PeakKb(const std::string& peak_tool, const std::string& folder,
            const std::vector<std::string>& args, const std::string& stdin_file) {
  const std::string result_file = folder + "/peak.txt";
  long most = -1;
  for (int i = 0; i < kMemoryRuns; ++i) {
    std::vector<std::string> wrapped = {peak_tool, result_file};
    wrapped.insert(wrapped.end(), args.begin(), args.end());
    Spawn(folder, wrapped, stdin_file);
    std::FILE* in = std::fopen(result_file.c_str(), "r");
    long kb = -1;
    if (in == nullptr || std::fscanf(in, "%ld", &kb) != 1)
      kb = -1;
    if (in != nullptr)
      std::fclose(in);
    std::remove(result_file.c_str());
    if (kb < 0)
      return -1;
    most = std::max(most, kb);
  }
  return most;
}

struct Result {
  double checker_ms;
  double base_ms;  // `cat` or the program that does nothing
  double ratio;
  double fastest_ratio;  // of the fastest run of each
  long peak_kb;
  long base_peak_kb;
};

// A program as one side of a pair of runs.
struct Way {
  std::vector<std::string> args;
  int exit_code;
  std::string stdin_file = "";
  // Removed before each run, as a judge gives every run a fresh feedback
  // directory: truncating a file costs ext4 more than making one.
  std::string fresh = "";
};

Run SpawnWay(const std::string& folder, const Way& way) {
  if (!way.fresh.empty())
    std::filesystem::remove(folder + "/" + way.fresh);
  return Spawn(folder, way.args, way.stdin_file);
}

// `subject` against `base`, pair after pair. False when a run did not end
// as the case says.
bool Measure(const char* name, const std::string& folder, const Way& subject, const Way& base,
             int pairs, Result& result) {
  const std::string peak_tool = PEAK_MEMORY_BINARY;
  for (int i = 0; i < kWarmUps; ++i) {
    SpawnWay(folder, subject);
    SpawnWay(folder, base);
  }
  std::vector<double> subject_times, base_times, ratios;
  for (int pair = 0; pair < pairs; ++pair) {
    // Each goes first in every other pair, so that neither always meets
    // the caches as the other left them.
    Run a, b;
    if (pair % 2 == 0) {
      a = SpawnWay(folder, subject);
      b = SpawnWay(folder, base);
    } else {
      b = SpawnWay(folder, base);
      a = SpawnWay(folder, subject);
    }
    if (a.exit_code != subject.exit_code || b.exit_code != base.exit_code) {
      std::fprintf(stderr, "%s: %s gave exit code %d (expected %d), %s gave %d (expected %d)\n",
                   name, subject.args[0].c_str(), a.exit_code, subject.exit_code,
                   base.args[0].c_str(), b.exit_code, base.exit_code);
      return false;
    }
    subject_times.push_back(a.seconds);
    base_times.push_back(b.seconds);
    ratios.push_back(a.seconds / b.seconds);
  }
  result.checker_ms = Median(subject_times) * 1e3;
  result.base_ms = Median(base_times) * 1e3;
  result.ratio = Median(ratios);
  result.fastest_ratio = *std::min_element(subject_times.begin(), subject_times.end()) /
                         *std::min_element(base_times.begin(), base_times.end());
  result.peak_kb = PeakKb(peak_tool, folder, subject.args, subject.stdin_file);
  result.base_peak_kb = PeakKb(peak_tool, folder, base.args, base.stdin_file);
  if (result.peak_kb < 0 || result.base_peak_kb < 0) {
    std::fprintf(stderr, "%s: no peak memory from %s\n", name, peak_tool.c_str());
    return false;
  }
  return true;
}

// Prints the row of one measurement; false when it misses its target.
bool Report(const char* name, const char* way, const Result& r, double target_ratio) {
  const bool met = r.ratio <= target_ratio && r.peak_kb <= kMemoryTargetKb;
  char target[16];
  std::snprintf(target, sizeof target, "<= %.1f", target_ratio);
  std::printf("%-24s %-10s %10.3f %8.3f %7.2f %7.2f %7s %9ld KB %9s\n", name, way, r.checker_ms,
              r.base_ms, r.ratio, r.fastest_ratio, target, r.peak_kb, met ? "met" : "NOT MET");
  std::printf("%-24s %-10s %10s %8s %7s %7s %7s %9ld KB (base)\n", "", "", "", "", "", "", "",
              r.base_peak_kb);
  return met;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: bench_run CASES MATCHCHK COVERCHK [PAIRS [CASE...]]\n");
    return 2;
  }
  StayOnThisProcessor();
  const std::string cases = argv[1];
  const int pairs = argc >= 5 ? std::atoi(argv[4]) : 25;
  const std::vector<std::string_view> chosen(argv + std::min(argc, 5), argv + argc);
  if (pairs < 1) {
    std::fprintf(stderr, "PAIRS must be a positive number\n");
    return 2;
  }
  std::printf(
      "%d pairs of runs per case; ratio: median of per-pair ratios; fastest: ratio of the "
      "fastest runs; base: for the checker alone cat of the files, for judgeadapt and the "
      "one-file checker (kattis) the checker alone, for a rejected answer's twin (vs twin) "
      "judgeadapt on the accepted twin; for the *_start cases a program that does nothing\n",
      pairs);
  std::printf("%-24s %-10s %10s %8s %7s %7s %7s %12s %9s\n", "case", "run", "ms", "base ms",
              "ratio", "fastest", "target", "peak memory", "verdict");
  const std::string tools = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::string judgeadapt = JUDGEADAPT_BINARY;
  bool all_met = true;
  for (const Case& c : kCases) {
    if (!chosen.empty() && std::find(chosen.begin(), chosen.end(), c.folder) == chosen.end())
      continue;
    const bool match = std::string(c.program) == "matchchk";
    const std::string input(c.files[0]);
    const std::string answer(c.files[1]);
    // Absolute, since each run starts in the case's folder.
    const std::string checker = std::filesystem::absolute(match ? argv[2] : argv[3]);
    const std::string folder = std::filesystem::absolute(cases + "/" + c.folder);
    const bool accepted = c.exit_code == (match ? 0 : 1);
    const int kattis_code = accepted ? kKattisAccepted : kKattisWrongAnswer;
    std::filesystem::create_directories(folder + "/feedback");
    bool written = true;
    for (const WrittenFile& file : c.written)
      written = written && Write(folder, file);

    const Way alone = {{checker}, c.exit_code};
    const Way base =
        c.against_nothing ? Way{{tools + "/bench_nothing"}, 0} : Way{{"cat", input, answer}, 0};
    // The start-up under ejudge's protocol, whose message goes to standard
    // error: the cost of making judgemessage.txt belongs to the file
    // system, not to starting a run.
    const std::string protocol = c.against_nothing ? "ejudge" : "kattis";
    const std::string one_file = std::string(ONE_FILE_DIR) + "/" + c.program + "_" + protocol;
    const Way adapter = c.against_nothing
                            ? Way{{judgeadapt, "ejudge", checker, input, answer}, accepted ? 0 : 5}
                            : Way{{judgeadapt, "kattis", checker, input, "answer", "feedback"},
                                  kattis_code,
                                  answer,
                                  "feedback/judgemessage.txt"};
    const Way single = c.against_nothing ? Way{{one_file, input, answer}, accepted ? 0 : 5}
                                         : Way{{one_file, input, "answer", "feedback"},
                                               kattis_code,
                                               answer,
                                               "feedback/judgemessage.txt"};
    const bool twinned = !c.accepted_twin.empty();
    const Way twin = {{judgeadapt, "kattis", checker, input, "answer", "feedback"},
                      kKattisAccepted,
                      std::string(kTwinFileName),
                      "feedback/judgemessage.txt"};
    if (twinned)
      written = written && Write(folder, {kTwinFileName, c.accepted_twin});
    const Way& adapted_base = c.against_nothing ? base : alone;
    const double adapted_target = c.against_nothing ? kAdaptedStartTarget : kAdaptedTarget;

    Result r{}, r_adapter{}, r_single{}, r_twin{};
    const bool measured = written && Measure(c.folder, folder, alone, base, pairs, r) &&
                          Measure(c.folder, folder, adapter, adapted_base, pairs, r_adapter) &&
                          Measure(c.folder, folder, single, adapted_base, pairs, r_single) &&
                          (!twinned || Measure(c.folder, folder, adapter, twin, pairs, r_twin));
    std::filesystem::remove_all(folder + "/feedback");
    if (!c.written.empty())
      std::filesystem::remove_all(folder);
    if (!measured)
      return 1;
    all_met = Report(c.folder, "alone", r, c.target) && all_met;
    all_met = Report(c.folder, "judgeadapt", r_adapter, adapted_target) && all_met;
    all_met = Report(c.folder, "one-file", r_single, adapted_target) && all_met;
    if (twinned)
      all_met = Report(c.folder, "vs twin", r_twin, kRejectedTarget) && all_met;
  }
  std::printf("peak memory target: <= %ld KB each; %s\n", kMemoryTargetKb,
              all_met ? "every target met" : "a target was NOT met");
  return 0;
}
