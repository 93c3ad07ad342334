// Times each checker, as a whole process, against `cat` of the same two
// files: alternating runs, the median of the per-pair ratios; and the
// checker's peak memory, taken by bench_peak beside this program.
//
// usage: bench_run CASES MATCHCHK COVERCHK [PAIRS]

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Case {
  const char* folder;
  const char* program;  // "matchchk" or "coverchk"
  const char* files[2];
  int exit_code;  // the verdict the case must get
  double target;  // the most the ratio may be
};

const Case kCases[] = {
    {"search_worst_case", "matchchk", {"match.in", "MATCH.OUT"}, 0, 5.0},
    {"largest_answer", "matchchk", {"match.in", "MATCH.OUT"}, 102, 3.0},
    {"cover_full_table", "coverchk", {"lazy.in", "lazy.out"}, 1, 2.0},
};

constexpr long kMemoryTargetKb = 8 * 1024;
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

// Runs `argv` in `folder` with standard output to /dev/null. A failure to
// start gives exit code -1.
Run Spawn(const std::string& folder, std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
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

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The most memory that `args` takes in `folder` over a few runs, or -1.
long PeakKb(const std::string& peak_tool, const std::string& folder,
            const std::vector<std::string>& args) {
  const std::string result_file = folder + "/peak.txt";
  long most = -1;
  for (int i = 0; i < kMemoryRuns; ++i) {
    std::vector<std::string> wrapped = {peak_tool, result_file};
    wrapped.insert(wrapped.end(), args.begin(), args.end());
    Spawn(folder, wrapped);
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
  double cat_ms;
  double ratio;
  long peak_kb;
  long cat_peak_kb;
};

// False when a run did not end as the case says.
bool Measure(const Case& c, const std::string& folder, const std::string& checker,
             const std::string& peak_tool, int pairs, Result& result) {
  const std::vector<std::string> checker_args = {checker};
  const std::vector<std::string> cat_args = {"cat", c.files[0], c.files[1]};
  for (int i = 0; i < kWarmUps; ++i) {
    Spawn(folder, checker_args);
    Spawn(folder, cat_args);
  }
  std::vector<double> checker_times, cat_times, ratios;
  for (int pair = 0; pair < pairs; ++pair) {
    // Each goes first in every other pair, so that neither always meets
    // the caches as the other left them.
    Run a, b;
    if (pair % 2 == 0) {
      a = Spawn(folder, checker_args);
      b = Spawn(folder, cat_args);
    } else {
      b = Spawn(folder, cat_args);
      a = Spawn(folder, checker_args);
    }
    if (a.exit_code != c.exit_code || b.exit_code != 0) {
      std::fprintf(stderr, "%s: %s gave exit code %d (expected %d), cat gave %d\n", c.folder,
                   c.program, a.exit_code, c.exit_code, b.exit_code);
      return false;
    }
    checker_times.push_back(a.seconds);
    cat_times.push_back(b.seconds);
    ratios.push_back(a.seconds / b.seconds);
  }
  result.checker_ms = Median(checker_times) * 1e3;
  result.cat_ms = Median(cat_times) * 1e3;
  result.ratio = Median(ratios);
  result.peak_kb = PeakKb(peak_tool, folder, checker_args);
  result.cat_peak_kb = PeakKb(peak_tool, folder, cat_args);
  if (result.peak_kb < 0 || result.cat_peak_kb < 0) {
    std::fprintf(stderr, "%s: no peak memory from %s\n", c.folder, peak_tool.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: bench_run CASES MATCHCHK COVERCHK [PAIRS]\n");
    return 2;
  }
  const std::string cases = argv[1];
  const int pairs = argc == 5 ? std::atoi(argv[4]) : 25;
  if (pairs < 1) {
    std::fprintf(stderr, "PAIRS must be a positive number\n");
    return 2;
  }
  std::printf("%d pairs of runs per case; median of per-pair ratios\n", pairs);
  std::printf("%-18s %10s %8s %7s %7s %12s %9s\n", "case", "checker ms", "cat ms", "ratio",
              "target", "peak memory", "verdict");
  const std::string peak_tool =
      (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bench_peak").string();
  bool all_met = true;
  for (const Case& c : kCases) {
    // Absolute, since each run starts in the case's folder.
    const std::string checker =
        std::filesystem::absolute(std::string(c.program) == "matchchk" ? argv[2] : argv[3]);
    Result r{};
    if (!Measure(c, std::filesystem::absolute(cases + "/" + c.folder), checker, peak_tool, pairs,
                 r))
      return 1;
    const bool met = r.ratio <= c.target && r.peak_kb <= kMemoryTargetKb;
    all_met = all_met && met;
    std::printf("%-18s %10.3f %8.3f %7.2f %7s %9ld KB %9s\n", c.folder, r.checker_ms, r.cat_ms,
                r.ratio, ("<= " + std::to_string(static_cast<int>(c.target))).c_str(), r.peak_kb,
                met ? "met" : "NOT MET");
    std::printf("%-18s %10s %8s %7s %7s %9ld KB (cat)\n", "", "", "", "", "", r.cat_peak_kb);
  }
  std::printf("peak memory target: <= %ld KB each; %s\n", kMemoryTargetKb,
              all_met ? "every target met" : "a target was NOT met");
  return 0;
}
