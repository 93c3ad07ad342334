// Exact answers on hand-made inputs, each also accepted by the real matchchk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/line_ends.h"
#include "tests/matchsolve/harness.h"
#include "tests/support/case_name.h"
#include "tests/support/run_checker.h"

namespace matchsolve_test {
namespace {

using testing_support::Dos;
using testing_support::PrintTo;

struct AnswerCase {
  const char* name;
  std::string input;
  std::string answer;
  platform::LineEnds line_ends = platform::LineEnds::kDos;
};

class AnswerTest : public testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerTest, WritesTheOptimalAnswerThatMatchchkAccepts) {
  const AnswerCase& c = GetParam();
  const RunResult run = Solve(c.line_ends == platform::LineEnds::kKeep
                                  ? std::vector<std::string>{"--line-ends", "keep"}
                                  : std::vector<std::string>{},
                              c.input);
  ASSERT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.output, c.answer);
  EXPECT_TRUE(AcceptedByMatchchk(AsTheCheckerReads(c.input, c.line_ends), run.output));
}

const std::string kFifty(50, 'A');

INSTANTIATE_TEST_SUITE_P(
    HandMade, AnswerTest,
    testing::Values(
        AnswerCase{"worked_example", Dos("2\nAB\nD\n2\nA\nBD\n"), "3\r\nAB+D\r\nA+BD\r\n"},
        AnswerCase{"equal_end_states_side_0_first", Dos("3\nAB\nD\nABD\n2\nA\nBD\n"),
                   "3\r\nAB+D\r\nA+BD\r\n"},
        AnswerCase{"one_string_each", Dos("1\nABD\n1\nABD\n"), "3\r\nABD\r\nABD\r\n"},
        AnswerCase{"lower_number_of_duplicates", Dos("1\nA\n2\nA\nA\n"), "1\r\nA\r\nA\r\n"},
        AnswerCase{"repeated_string", Dos("2\nAAB\nA\n3\nAA\nBA\nB\n"), "2\r\nA+A\r\nAA\r\n"},
        AnswerCase{"overlapping_strings", Dos("2\nBA\nAB\n2\nA\nBAB\n"), "4\r\nAB+AB\r\nA+BAB\r\n"},
        AnswerCase{"no_common_string", Dos("1\nA\n1\nB\n"), "0\r\n"},
        AnswerCase{"collection_1_empty", Dos("0\n1\nA\n"), "0\r\n"},
        AnswerCase{"collection_2_empty", Dos("1\nA\n0\n"), "0\r\n"},
        AnswerCase{"empty_file", "", "0\r\n"},
        // The rebuild names the empty string in collection 1 and nothing in
        // collection 2; the answer is the length alone.
        AnswerCase{"empty_string_in_collection_1", Dos("2\nA\n\n1\nA\n"), "0\r\n"},
        AnswerCase{"empty_strings_in_collection_2", Dos("1\nAB\n4\n\nA\n\nB\n"),
                   "2\r\nAB\r\nA+B\r\n"},
        // The empty string of collection 2 reaches an end state as short as
        // the optimum; it must not be written as a word.
        AnswerCase{"empty_string_ties_with_the_optimum", Dos("2\nAB\nD\n3\n\nA\nBD\n"),
                   "3\r\nAB+D\r\nA+BD\r\n"},
        // Quirks of the reading rules, which matchchk applies too.
        AnswerCase{"hexadecimal_and_signed_counts", Dos("$2\nAB\nD\n+2\nA\nBD\n"),
                   "3\r\nAB+D\r\nA+BD\r\n"},
        AnswerCase{"text_after_a_count", Dos("2 strings\nAB\nD\n2\t\nA\nBD\n"),
                   "3\r\nAB+D\r\nA+BD\r\n"},
        AnswerCase{"only_fifty_letters_of_a_line",
                   Dos("1\n" + kFifty + "BC 9\n1\n" + kFifty + "\n"),
                   "50\r\n" + kFifty + "\r\n" + kFifty + "\r\n"},
        AnswerCase{"no_line_end_at_the_end", "1\r\nAB\r\n2\r\nA\r\nB", "2\r\nAB\r\nA+B\r\n"},
        AnswerCase{"lines_ended_by_cr_alone", "2\rAB\rD\r2\rA\rBD\r", "3\r\nAB+D\r\nA+BD\r\n"},
        // Each LF is read as CR LF, as the judge's adapter gives it.
        AnswerCase{"lines_ended_by_lf_alone", "2\nAB\nD\n2\nA\nBD\n", "3\r\nAB+D\r\nA+BD\r\n"},
        AnswerCase{"mixed_line_ends", "2\r\nAB\nD\r\r\n2\nA\r\nBD", "3\r\nAB+D\r\nA+BD\r\n"},
        // Kept, without a CR the first line runs to the end of the file:
        // two empty strings in collection 1 and nothing in collection 2.
        AnswerCase{"lines_ended_by_lf_alone_kept", "2\nAB\nD\n2\nA\nBD\n", "0\r\n",
                   platform::LineEnds::kKeep},
        AnswerCase{"ctrl_z_ends_the_text",
                   Dos("1\nA\n\x1a"
                       "1\nA\n"),
                   "0\r\n"}),
    testing_support::CaseName());

}  // namespace
}  // namespace matchsolve_test
