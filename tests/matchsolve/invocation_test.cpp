// How matchsolve reports a bad input, and the line ends it reads; what it
// shares with coversolve is in tests/solver_cli.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/matchsolve/harness.h"
#include "tests/support/case_name.h"
#include "tests/support/run_checker.h"

namespace matchsolve_test {
namespace {

using testing_support::Dos;
using testing_support::PrintTo;

const std::string kWorkedAnswer = "3\r\nAB+D\r\nA+BD\r\n";

struct BadInput {
  const char* name;
  std::string input;
  std::string message;  // after "standard input: ", without the LF
  std::vector<std::string> args = {};
};

class BadInputTest : public testing::TestWithParam<BadInput> {};

// Nothing reaches standard output, so a judge's script cannot store a
// broken reference answer.
TEST_P(BadInputTest, NamesTheLineAndTheCauseAndGivesNoAnswer) {
  const BadInput& c = GetParam();
  const RunResult run = Solve(c.args, c.input);
  ASSERT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.errors, "standard input: " + c.message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    CheckersReadingRules, BadInputTest,
    testing::Values(
        BadInput{"count_too_large", Dos("101\n"),
                 "line 1: count 101, a collection holds 0 to 100 strings"},
        BadInput{"count_negative", Dos("1\nA\n-1\n"),
                 "line 3: count -1, a collection holds 0 to 100 strings"},
        // The blanks before a count may cross line ends.
        BadInput{"count_after_empty_lines", Dos("\n\n101\n"),
                 "line 3: count 101, a collection holds 0 to 100 strings"},
        BadInput{"count_beyond_32_bits", Dos("2147483648\n"),
                 "line 1: 2147483648 does not fit in 32 bits"},
        BadInput{"count_of_eleven_nines", Dos("99999999999\n"),
                 "line 1: 99999999999 does not fit in 32 bits"},
        BadInput{"signed_count_of_eleven_nines", Dos("+99999999999\n"),
                 "line 1: +99999999999 does not fit in 32 bits"},
        BadInput{"hexadecimal_count_beyond_32_bits", Dos("1\nA\n-$100000000\n"),
                 "line 3: -$100000000 does not fit in 32 bits"},
        BadInput{"letter_glued_to_count", Dos("2x\nA\nB\n0\n"), "line 1: \"2x\" is not a number"},
        BadInput{"lone_sign", Dos("1\nA\n-\n"), "line 3: \"-\" is not a number"},
        BadInput{"random_bytes", std::string("\xc3\x28\xa0\"\\\x01\x9b", 7),
                 "line 1: \"\\xC3(\\xA0\\x22\\x5C\" is not a number"},
        BadInput{"letters_for_a_count", Dos("A B\n"), "line 1: \"A\" is not a number"},
        BadInput{"lower_case_letter", Dos("1\nAb\n0\n"), "line 2: 'b' is not a capital letter"},
        BadInput{"blank_in_a_string", Dos("1\nA B\n1\nA\n"),
                 "line 2: a space is not a capital letter"},
        BadInput{"trailing_blank", Dos("1\nA \n1\nA\n"), "line 2: a space is not a capital letter"},
        BadInput{"byte_0x80", Dos("1\n\x80\n0\n"), "line 2: byte 0x80 is not a capital letter"},
        BadInput{"digit_in_collection_2", Dos("1\nA\n1\nA1\n"),
                 "line 4: '1' is not a capital letter"},
        // Lines are counted over the buffers the reader has gone through.
        BadInput{"fault_past_the_first_buffer", std::string(300000, '\n') + "1\nab\n0\n",
                 "line 300002: 'a' is not a capital letter"},
        BadInput{"lower_case_with_lf_line_ends", "1\nA\n1\nab\n",
                 "line 4: 'a' is not a capital letter"},
        // A CR alone ends a line for matchchk's reader, and nothing else
        // does when line ends are kept.
        BadInput{"lower_case_with_cr_line_ends", "1\rA\r1\rab\r",
                 "line 4: 'a' is not a capital letter"},
        BadInput{"lf_kept_inside_a_string",
                 "1\r\nA\nb\r\n0\r\n",
                 "line 2: an LF is not a capital letter",
                 {"--line-ends", "keep"}}),
    testing_support::CaseName());

// The line ends as the judge's adapter gives them to matchchk, unless the
// bytes are to be kept.
TEST(MatchSolveLineEnds, LfLineEndsReadAsTheJudgeReadsThem) {
  const std::string lf = "2\nAB\nD\n2\nA\nBD\n";
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {}, {"--line-ends", "dos"}, {"--line-ends=dos"}, {"-", "--line-ends", "dos"}}) {
    SCOPED_TRACE(testing::PrintToString(args));
    const RunResult run = Solve(args, lf);
    ASSERT_EQ(run.failure, "");
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.output, kWorkedAnswer);
  }
  // Without a CR the first line runs to the end of the file.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--line-ends", "keep"}, {"--line-ends=keep"}}) {
    SCOPED_TRACE(testing::PrintToString(args));
    const RunResult run = Solve(args, lf);
    ASSERT_EQ(run.failure, "");
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.output, "0\r\n");
  }
}

}  // namespace
}  // namespace matchsolve_test
