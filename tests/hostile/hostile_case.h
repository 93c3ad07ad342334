#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/run_checker.h"

namespace hostile {

using testing_support::PrintTo;

// The most a run may hold, whatever its files: the old target had 640 KB in
// all, so anything near this bound means memory that grows with a file.
constexpr long kPeakMemoryLimitKb = 16 * 1024;

struct Case {
  std::string name;
  std::vector<testing_support::Entry> entries;
  testing_support::Stdout stdout_mode = testing_support::Stdout::kPipe;
  std::string report;  // compared only when standard output is a live pipe
  int exit_code = 0;
  int timeout_seconds = 20;
};

// The report and the exit code a case must end with.
struct Verdict {
  std::string report;
  int exit_code;
};

// The cases every checker meets alike, given its two sound files: its
// standard output closed, full or with its reader gone, which loses the
// report and ends with `unwritable_exit_code`; and the input, then the
// answer, a directory, a FIFO or a dangling link instead of a file.
std::vector<Case> UnusableSurroundings(const testing_support::Entry& input,
                                       const testing_support::Entry& answer,
                                       int unwritable_exit_code, const Verdict& input_unusable,
                                       const Verdict& answer_unusable);

// Runs the case and checks every outcome: no hang, no signal, the exit code,
// the report when it can be seen, and the peak memory.
void ExpectOutcome(const std::string& binary, const Case& c);

// A file of `size` random bytes drawn from `alphabet` (all 256 when empty),
// between `head` and `tail`.
testing_support::Entry RandomFile(const std::string& name, std::uint64_t size,
                                  const std::string& alphabet = "", const std::string& head = "",
                                  const std::string& tail = "");

// A file of `head`, then `size` zero bytes that take no disk space.
testing_support::Entry SparseFile(const std::string& name, const std::string& head,
                                  std::uint64_t size);

testing_support::Entry Directory(const std::string& name);
testing_support::Entry Fifo(const std::string& name);
testing_support::Entry DanglingLink(const std::string& name);

constexpr std::uint64_t kMiB = 1 << 20;

}  // namespace hostile
