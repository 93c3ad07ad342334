/*
 * Builds the test cases in which a checker's files or its standard output are unusable or huge,
 * and runs them. The small builders make directory entries that testing_support::RunChecker is
 * given; UnusableSurroundings combines them with a checker's two good files into a list of cases,
 * and a test passes each case to ExpectOutcome. No state is shared, so cases can be built and run
 * in any order.
 */
#include "tests/hostile/hostile_case.h"

#include <gtest/gtest.h>

#include <utility>

namespace hostile {

using testing_support::Bulk;
using testing_support::Entry;
using testing_support::Stdout;

void ExpectOutcome(const std::string& binary, const Case& c) {
  testing_support::RunOptions options{c.stdout_mode, c.timeout_seconds};
  options.measure_peak_memory = true;
  testing_support::RunResult result = testing_support::RunChecker(binary, c.entries, options);
  // A run that timed out has no outcome worth comparing, so the assertion ends the check here.
  ASSERT_FALSE(result.timed_out);
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.exit_code, c.exit_code);
  if (c.stdout_mode == Stdout::kPipe) {
    EXPECT_EQ(result.output, c.report);
  }
  // A peak of 0 would slip under the limit below; this line makes a missing measurement fail.
  EXPECT_GT(result.peak_memory_kb, 0);
  EXPECT_LT(result.peak_memory_kb, kPeakMemoryLimitKb);
}

std::vector<Case> UnusableSurroundings(const Entry& input, const Entry& answer,
                                       int unwritable_exit_code, const Verdict& input_unusable,
                                       const Verdict& answer_unusable) {
  const std::pair<const char*, Stdout> kUnwritable[] = {{"StdoutClosed", Stdout::kClosed},
                                                        {"StdoutFull", Stdout::kDevFull},
                                                        {"StdoutReaderGone", Stdout::kBrokenPipe}};
  // The makers share one signature, so both loops below can put each kind in place of either file
  // under that file's own name.
  const std::pair<const char*, Entry (*)(const std::string&)> kNoFile[] = {
      {"Directory", Directory}, {"Fifo", Fifo}, {"DanglingLink", DanglingLink}};
  std::vector<Case> cases;
  for (const auto& [name, mode] : kUnwritable)
    cases.push_back({name, {input, answer}, mode, "", unwritable_exit_code});
  for (const auto& [kind, make] : kNoFile) {
    cases.push_back({std::string("InputIs") + kind,
                     {make(input.name), answer},
                     Stdout::kPipe,
                     input_unusable.report,
                     input_unusable.exit_code});
  }
  for (const auto& [kind, make] : kNoFile) {
    cases.push_back({std::string("AnswerIs") + kind,
                     {input, make(answer.name)},
                     Stdout::kPipe,
                     answer_unusable.report,
                     answer_unusable.exit_code});
  }
  return cases;
}

Entry RandomFile(const std::string& name, std::uint64_t size, const std::string& alphabet,
                 const std::string& head, const std::string& tail) {
  // The seed is fixed because tests rely on the first random bytes, such as a leading 0xF3 that is
  // no number.
  return Entry{name, head, Entry::Kind::kFile,
               Bulk{Bulk::Fill::kRandom, size, alphabet, /*seed=*/20240501, tail}};
}

Entry SparseFile(const std::string& name, const std::string& head, std::uint64_t size) {
  return Entry{name, head, Entry::Kind::kFile, Bulk{Bulk::Fill::kHole, size, "", 0, ""}};
}

Entry Directory(const std::string& name) {
  return Entry{name, "", Entry::Kind::kDirectory};
}

Entry Fifo(const std::string& name) {
  return Entry{name, "", Entry::Kind::kFifo};
}

Entry DanglingLink(const std::string& name) {
  // For a link the second field is its target, a name that no entry here creates.
  return Entry{name, "no-such-target", Entry::Kind::kSymlink};
}

}  // namespace hostile
