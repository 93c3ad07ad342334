// judgeadapt over the checkers it runs inside itself, under every protocol.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

#include "matchchk/matchchk.h"
#include "testing/line_ends.h"
#include "testing/place.h"
#include "tests/judgeadapt/harness.h"
#include "tests/support/case_name.h"

namespace judgeadapt_test {
namespace {

using testing_support::PrintTo;

// The table holds reports with bare LF, so the separator is built with LF here and not with the CR
// LF that matchchk itself writes.
const std::string kSeparator = std::string(matchchk::kSeparatorWidth, '-') + "\n";
// Course 1 meets requirements 1 and 3, course 2 meets 2 and 3. Naming both is therefore accepted,
// while naming course 1 alone leaves requirement 2 unmet.
const std::string kCoverInput = "2 3\n1 0 1\n0 1 1\n";
// Collections {A, AB} and {AA, B}: the shortest common string is AA.
const std::string kMatchInput = "2\nA\nAB\n2\nAA\nB\n";

// One row serves three tests: the two parameterized ones run a checker on it under each protocol,
// and JuryLineTable checks the row's own places against its files. The rows are filled by
// position, so a new field belongs at the end with a default, as named has, or every row must
// change.
struct CheckerCase {
  const char* name;
  // Picks the checker: true runs matchchk, false runs coverchk.
  bool match;
  std::string input;
  // The byte offsets in the jury line count these bytes as written here, with LF line ends, and
  // not the bytes after a conversion to CR LF.
  std::string output;
  // The outcome without regard to protocol; CodeOf turns it into the exit code that the protocol
  // at hand uses.
  Verdict verdict;
  // The jury line, "{input}" and "{output}" standing for the files as the
  // judge named them; empty for an acceptance, which has none.
  std::string jury;
  std::string report;  // as the judge gets it: LF line ends
  std::string team;    // the team line asked for by --team-message, if any
  // What the jury line's place names, from its first byte on: the bytes
  // there in the file at fault, empty for the file's end; none when the
  // line names no place.
  std::optional<std::string> named = std::nullopt;
};

// Ends right before the line number, so a row goes on with its number, column and byte. The mark
// in it is filled in by Placed once the test's directory is known.
const std::string kAnswerPlace = "wrong answer: {output}, line ";
// What matchchk has printed by the time it finds a fault in the answer. Rows with a fault in the
// input spell out a shorter start, since the second reading line is not reached.
const std::string kMatchReading = kSeparator + "Reading input file...\nReading output file...\n";
const std::string kNotAccepted = "RESULT: Solution NOT accepted!\n";

std::string Repeat(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i)
    repeated += text;
  return repeated;
}

const CheckerCase kCheckerCases[] = {
    {"cover_accepted", false, kCoverInput, "2\n1 2\n", Verdict::kAccepted, "", "Correct!\n", ""},
    {"cover_requirement_missed", false, kCoverInput, "1\n1\n", Verdict::kWrong,
     kAnswerPlace + "1, column 1 (byte 0): requirement 2 of 3 is met by none of the 1 courses "
                    "named; courses meeting it: 2",
     "Requirement not fullfilled!\n",
     "your output, line 1, column 1: the courses named leave a requirement unmet", "1"},
    {"cover_requirement_no_course_meets", false, "1 2\n1 0\n", "1 1", Verdict::kWrong,
     kAnswerPlace + "1, column 1 (byte 0): requirement 2 of 2 is met by none of the 1 courses "
                    "named; no course of the table meets it",
     "Requirement not fullfilled!\n",
     "your output, line 1, column 1: the courses named leave a requirement unmet", "1"},
    {"cover_course_outside", false, kCoverInput, "2\n1\n\n  3\n", Verdict::kWrong,
     kAnswerPlace + "4, column 3 (byte 7): course number 2 of the 2 named (number 3 of the "
                    "file) reads as 3, outside 1..2",
     "Incorrect course number!\n",
     "your output, line 4, column 3: a course number that is not one of the task's courses", "3"},
    {"cover_too_many", false, kCoverInput, " 5\n1 2 1 2 1\n", Verdict::kWrong,
     kAnswerPlace + "1, column 2 (byte 1): N, the number of courses named, reads as 5, more "
                    "than the 2 courses of the task (N > C)",
     "Incorrect solution (N > C)\n",
     "your output, line 1, column 2: more courses named than the task has", "5"},
    // The old 16-bit integers: 70000 reads as 4464.
    {"cover_too_many_after_the_wrap", false, kCoverInput, "70000\n1\n", Verdict::kWrong,
     kAnswerPlace + "1, column 1 (byte 0): N, the number of courses named, reads as 4464, "
                    "more than the 2 courses of the task (N > C)",
     "Incorrect solution (N > C)\n",
     "your output, line 1, column 1: more courses named than the task has", "70000"},
    {"cover_no_count", false, kCoverInput, "", Verdict::kWrong,
     kAnswerPlace + "1, column 1 (byte 0): N, the number of courses named, is not there; "
                    "expected an integer, found the end of the file",
     "Integer number expected!\n", "your output, line 1, column 1: an integer was expected", ""},
    {"cover_no_course_number", false, kCoverInput, "2\r\n1 two\r\n", Verdict::kWrong,
     kAnswerPlace + "2, column 3 (byte 5): course number 2 of the 2 named is not there; "
                    "expected an integer, found \"two\\r\\n\"",
     "Integer number expected!\n", "your output, line 2, column 3: an integer was expected", "two"},
    // A Ctrl-Z ends the text where it stands.
    {"cover_ctrl_z", false, kCoverInput, "2\n1\x1a 2\n", Verdict::kWrong,
     kAnswerPlace + "2, column 2 (byte 3): course number 2 of the 2 named is not there; "
                    "expected an integer, found \"\\x1A 2\\n\"",
     "Integer number expected!\n", "your output, line 2, column 2: an integer was expected",
     "\x1a"},
    {"cover_long_bytes_cut", false, kCoverInput, "1 " + std::string(40, 'x'), Verdict::kWrong,
     kAnswerPlace +
         "1, column 3 (byte 2): course number 1 of the 1 named is not there; "
         "expected an integer, found \"" +
         std::string(30, 'x') + "\"...",
     "Integer number expected!\n", "your output, line 1, column 3: an integer was expected", "x"},
    {"cover_bad_input", false, "2 3\n1 0\n", "1\n1\n", Verdict::kJudgeError,
     "judge error: {input}, line 3, column 1 (byte 8): row 1, column 3 of the table (course 1, "
     "requirement 3) is not there; expected an integer, found the end of the file",
     "Incorrect input file!\n", "", ""},
    {"cover_no_course_count", false, "x 3\n", "1\n1\n", Verdict::kJudgeError,
     "judge error: {input}, line 1, column 1 (byte 0): C, the number of courses, is not there; "
     "expected an integer, found \"x 3\\n\"",
     "Incorrect input file!\n", "", "x"},
    {"cover_too_many_courses", false, "\n201 1\n", "1\n1\n", Verdict::kJudgeError,
     "judge error: {input}, line 2, column 1 (byte 1): C, the number of courses, reads as 201, "
     "more than 200",
     "Incorrect input file!\n", "", "201"},
    {"cover_too_many_requirements", false, "1 101\n", "1\n1\n", Verdict::kJudgeError,
     "judge error: {input}, line 1, column 3 (byte 2): R, the number of requirements, reads as "
     "101, more than 100",
     "Incorrect input file!\n", "", "101"},
    {"match_accepted", true, kMatchInput, "2\nA+A\nAA\n", Verdict::kAccepted, "",
     kSeparator + "Reading input file...\nReading output file...\nThe length of solution: 2\n"
                  "Verifying the solution...\nSolving the task...\nTester's solution's length: 2\n"
                  "RESULT: Solution ACCPETED!\n",
     ""},
    {"match_wrong", true, kMatchInput, "3\nA+AB\nAA+B\n", Verdict::kWrong,
     "wrong answer: {output}, line 1, column 1 (byte 0): reported 3, the optimum is 2",
     kSeparator + "Reading input file...\nReading output file...\nThe length of solution: 3\n"
                  "Verifying the solution...\nSolving the task...\nTester's solution's length: 2\n"
                  "RESULT: Solution NOT accepted!\n",
     "your output, line 1, column 1: a common string, but not a shortest one", "3"},
    {"match_length_not_alone", true, kMatchInput, "2 \r\nA+A\r\nAA\r\n", Verdict::kWrong,
     kAnswerPlace + "1, column 2 (byte 1): the length line is no integer alone; expected "
                    "digits up to the line break, found \" \"",
     kMatchReading + "ERROR: Wrong length of shortest string!\n" + kNotAccepted,
     "your output, line 1, column 2: the first line is not an integer alone", " "},
    {"match_length_empty", true, kMatchInput, "", Verdict::kWrong,
     kAnswerPlace + "1, column 1 (byte 0): the length line is empty; expected digits up to "
                    "the line break, found the end of the file",
     kMatchReading + "ERROR: Wrong length of shortest string!\n" + kNotAccepted,
     "your output, line 1, column 1: the first line is not an integer alone", ""},
    {"match_length_binary", true, kMatchInput, std::string("\0\xff\r\r\n\x1a", 6), Verdict::kWrong,
     kAnswerPlace + "1, column 1 (byte 0): the length line is no integer alone; expected "
                    "digits up to the line break, found \"\\x00\\xFF\"",
     kMatchReading + "ERROR: Wrong length of shortest string!\n" + kNotAccepted,
     "your output, line 1, column 1: the first line is not an integer alone", std::string("\0", 1)},
    {"match_no_line_break_after_the_length", true, kMatchInput, "2", Verdict::kWrong,
     kAnswerPlace + "1, column 2 (byte 1): no line break follows the length; expected a line "
                    "break, found the end of the file",
     kMatchReading + "ERROR: Missing line break in output!\n" + kNotAccepted,
     "your output, line 1, column 2: no line break after the length", ""},
    {"match_no_line_break_after_the_first", true, kMatchInput, "2\nA+A", Verdict::kWrong,
     kAnswerPlace + "2, column 4 (byte 5): no line break follows the first representation; "
                    "expected a line break, found the end of the file",
     kMatchReading + "ERROR: Missing line break in output!\n" + kNotAccepted,
     "your output, line 2, column 4: no line break after the first representation", ""},
    {"match_no_such_string_first", true, kMatchInput, "2\nA+C\nAA\n", Verdict::kWrong,
     kAnswerPlace + "2, column 3 (byte 4): word 2 of the first representation, \"C\", is no "
                    "string of the first collection",
     kMatchReading + "ERROR: String in representation does not exist!\n" + kNotAccepted,
     "your output, line 2, column 3: a word that is not a string of the first collection", "C\n"},
    // A word that a '+' ends is placed at its first letter too.
    {"match_no_such_string_before_a_plus", true, kMatchInput, "2\nC+A\nAA\n", Verdict::kWrong,
     kAnswerPlace + "2, column 1 (byte 2): word 1 of the first representation, \"C\", is no "
                    "string of the first collection",
     kMatchReading + "ERROR: String in representation does not exist!\n" + kNotAccepted,
     "your output, line 2, column 1: a word that is not a string of the first collection", "C+"},
    {"match_no_such_string_second", true, kMatchInput, "2\nA+A\nB+A\n", Verdict::kWrong,
     kAnswerPlace + "3, column 3 (byte 8): word 2 of the second representation, \"A\", is no "
                    "string of the second collection",
     kMatchReading + "ERROR: String in representation does not exist!\n" + kNotAccepted,
     "your output, line 3, column 3: a word that is not a string of the second collection", "A\n"},
    {"match_word_of_51_letters", true, kMatchInput, "2\n" + std::string(51, 'A') + "\nAA\n",
     Verdict::kWrong,
     kAnswerPlace + "2, column 1 (byte 2): word 1 of the first representation is longer "
                    "than 50 letters",
     kMatchReading + "ERROR: String in representation does not exist!\n" + kNotAccepted,
     "your output, line 2, column 1: a word longer than any string", std::string(51, 'A')},
    {"match_wrong_character", true, kMatchInput, "2\nA+a\nAA\n", Verdict::kWrong,
     kAnswerPlace + "2, column 3 (byte 4): the first representation holds a wrong byte; "
                    "expected A to Z, '+' or a line break, found \"a\\nAA\\n\"",
     kMatchReading + "ERROR: Wrong character in output!\n" + kNotAccepted,
     "your output, line 2, column 3: a byte that is no capital letter, '+' or line break", "a"},
    {"match_empty_word", true, kMatchInput, "2\nA++A\nAA\n", Verdict::kWrong,
     kAnswerPlace + "2, column 3 (byte 4): word 2 of the first representation is empty; "
                    "expected a capital letter, found \"+A\\nAA\\n\"",
     kMatchReading + "ERROR: Zero-length string in representation!\n" + kNotAccepted,
     "your output, line 2, column 3: an empty word", "+A"},
    {"match_too_many_words", true, kMatchInput, "2\n" + Repeat("A+", 10200) + "A\nAA\n",
     Verdict::kWrong,
     kAnswerPlace + "2, column 20401 (byte 20402): the first representation has more than "
                    "10200 words",
     kMatchReading + "ERROR: Too many strings in representation!\n" + kNotAccepted,
     "your output, line 2, column 20,401: more words than a representation may have", "A\n"},
    {"match_trash", true, kMatchInput, "2\nA+A\nAA\n\n  xyz", Verdict::kWrong,
     kAnswerPlace + "5, column 3 (byte 12): more than blanks follows the second "
                    "representation; expected blanks up to the end, found \"xyz\"",
     kMatchReading + "ERROR: Trash in the end of file!\n" + kNotAccepted,
     "your output, line 5, column 3: more than blanks after the answer", "xyz"},
    {"match_trash_after_0", true, kMatchInput, "0\nx", Verdict::kWrong,
     kAnswerPlace + "2, column 1 (byte 2): more than blanks follows the length 0; expected "
                    "blanks up to the end, found \"x\"",
     kMatchReading + "ERROR: Trash in the end of file!\n" + kNotAccepted,
     "your output, line 2, column 1: more than blanks after the answer", "x"},
    {"match_length_of_the_representation", true, kMatchInput, "3\nA+A\nAA\n", Verdict::kWrong,
     kAnswerPlace + "1, column 1 (byte 0): reported 3, the first representation spells 2 "
                    "letters, the second 2",
     kMatchReading +
         "The length of solution: 3\nVerifying the solution...\nERROR: Reported length "
         "of shortest string found does not match the length of representation!\n" +
         kNotAccepted,
     "your output, line 1, column 1: the length is not that of the first representation", "3"},
    {"match_spelled_apart", true, kMatchInput, "2\nA+A\nB+B\n", Verdict::kWrong,
     kAnswerPlace + "2, column 1 (byte 2): the representations part at letter 1: 'A' in word "
                    "1 of the first, 'B' in word 1 of the second\nfirst:  AA\nsecond: BB\n"
                    "        ^",
     kMatchReading +
         "The length of solution: 2\nVerifying the solution...\nERROR: "
         "Representations do not match!\n" +
         kNotAccepted,
     "your output, line 2, column 1: the two representations do not spell the same string", "A+A"},
    {"match_spelled_longer", true, kMatchInput, "2\nA+A\nAA+B\n", Verdict::kWrong,
     kAnswerPlace + "2, column 4 (byte 5): the first representation spells 2 letters, the "
                    "second 3, alike up to the shorter's end\nfirst:  AA\nsecond: AAB\n"
                    "          ^",
     kMatchReading +
         "The length of solution: 2\nVerifying the solution...\nERROR: "
         "Representations do not match!\n" +
         kNotAccepted,
     "your output, line 2, column 4: the two representations do not spell the same string",
     "\nAA+B"},
    {"match_zero_while_one_exists", true, kMatchInput, "0\n", Verdict::kWrong,
     kAnswerPlace + "1, column 1 (byte 0): reported 0, no common string, but one of length 2 "
                    "exists",
     kMatchReading +
         "The length of solution: 0\nSolving the task...\nTester's solution's length: "
         "2\n" +
         kNotAccepted,
     "your output, line 1, column 1: no common string reported, but there is one", "0"},
    {"match_count_no_integer", true, "x\n", "0\n", Verdict::kJudgeError,
     "judge error: {input}, line 1, column 1 (byte 0): the size of the first collection is no "
     "integer; expected an integer from 0 to 100, found \"x\"",
     kSeparator + "Reading input file...\nERROR: I/O error occured!\n", "", "x"},
    {"match_no_capital_letter", true, "1\nAb\n1\nA\n", "0\n", Verdict::kJudgeError,
     "judge error: {input}, line 2, column 2 (byte 3): string 1 of the first collection holds a "
     "wrong byte; expected A to Z up to the line break, found \"b\"",
     kSeparator + "Reading input file...\nERROR: Wrong character in input!\n", "", "b"},
    {"match_second_count", true, "1\nA\n-1\n", "0\n", Verdict::kJudgeError,
     "judge error: {input}, line 3, column 1 (byte 4): the size of the second collection is -1, "
     "not from 0 to 100",
     kSeparator + "Reading input file...\nERROR: The size of collection is wrong!\n", "", "-1"},
    {"match_bad_input", true, "101\n", "0\n", Verdict::kJudgeError,
     "judge error: {input}, line 1, column 1 (byte 0): the size of the first collection is 101, "
     "not from 0 to 100",
     kSeparator + "Reading input file...\nERROR: The size of collection is wrong!\n", "", "101"},
};

// `text` with the files' marks replaced by the files as the judge named
// them in the first run of a test.
std::string Placed(std::string text, const ProtocolCase& protocol, const fs::path& root) {
  // Replaces the first occurrence of a mark and leaves a text without it alone, so one call for
  // each mark serves every row, whichever file its line names.
  auto fill = [&text](const std::string& mark, const std::string& value) {
    if (std::size_t at = text.find(mark); at != std::string::npos)
      text.replace(at, mark.size(), value);
  };
  fill("{input}", (root / "input.0").string());
  // An answer that arrives on standard input has no path the adapter could name, so the message
  // says "standard input" instead.
  fill("{output}", protocol.output_on_stdin ? "standard input" : (root / "output.0").string());
  return text;
}

// The parameter pairs a protocol with a table row. JudgeadaptTest supplies the directory and the
// runs, and both TEST_P blocks below run on the same pairs.
class JudgeadaptEndToEnd
    : public JudgeadaptTest,
      public ::testing::WithParamInterface<std::tuple<ProtocolCase, CheckerCase>> {};

TEST_P(JudgeadaptEndToEnd, GivesTheCheckersVerdictTheProtocolsWay) {
  const auto& [protocol, c] = GetParam();
  // The row's files go in unconverted and without extra options, so this checks the adapter's
  // defaults, LF files for matchchk included.
  AdapterResult result = RunUnder(protocol, c.match ? "matchchk" : "coverchk", c.input, c.output);
  EXPECT_EQ(result.exit_code, protocol.CodeOf(c.verdict)) << result.err;
  // The jury line first, then the report.
  const std::string jury = c.jury.empty() ? "" : Placed(c.jury, protocol, root()) + "\n";
  // The first line, with the real path filled in, must keep within 200 bytes. Rows that show the
  // two spellings have more lines after it, which are not counted. An overlong path of the test
  // directory fails here as well.
  ASSERT_TRUE(jury.empty() || jury.find('\n') <= 200) << jury;
  // Without --team-message no team file may appear, not even for a wrong answer. The harness gives
  // a file that is not there as "<missing path>".
  if (protocol.message == Channel::kFeedbackDir) {
    EXPECT_EQ(result.team_file, "<missing " + feedback() + "/teammessage.txt>");
  }

  // A score is printed for a verdict on the solution. After a judge error there is none, and the
  // run falls through to the checks further down, where standard output must be empty.
  if (protocol.score_on_stdout && c.verdict != Verdict::kJudgeError) {
    bool accepted = c.verdict == Verdict::kAccepted;
    EXPECT_EQ(result.out, accepted ? "1.0\n" : "0.0\n");
    std::string admin_lines;
    const std::string message = jury + c.report;
    // Puts the prefix before each line of the message. With "a\nb\n" the first round takes bytes 0
    // and 1 and moves to 2, the second takes 2 and 3 and moves to 4, the size, which ends the
    // loop. The message must end in a line break for that: the jury line is given one above, and
    // the table's reports end in one.
    for (std::size_t at = 0; at < message.size();) {
      std::size_t end = message.find('\n', at);
      admin_lines += "ADMIN_MESSAGE: " + message.substr(at, end + 1 - at);
      at = end + 1;
    }
    // The first line is the one contestants see; the jury line and the report follow it behind the
    // admin prefix.
    EXPECT_EQ(result.err, (accepted ? "translate:success\n" : "translate:wrong\n") + admin_lines);
    // The checks below are for protocols that deliver the message unprefixed, and for judge
    // errors.
    return;
  }
  EXPECT_EQ(result.out, "");
  // The message: the jury line, the report, and after a judge error one
  // reason line, which kattis also keeps apart in judgeerror.txt.
  ASSERT_EQ(result.message.substr(0, jury.size() + c.report.size()), jury + c.report);
  // The assertion before this ensures that the message is at least as long as the jury line and
  // report together, so substr cannot throw here.
  std::string rest = result.message.substr(jury.size() + c.report.size());
  // With a feedback directory the messages go to files, so standard error stays empty. The file
  // for judge errors repeats the reason line alone and exists after a judge error only.
  if (protocol.message == Channel::kFeedbackDir) {
    EXPECT_EQ(result.err, "");
    if (c.verdict == Verdict::kJudgeError)
      EXPECT_EQ(result.judge_error_file, rest);
    else
      EXPECT_TRUE(result.judge_error_file.starts_with("<missing ")) << result.judge_error_file;
  }
  if (c.verdict == Verdict::kJudgeError) {
    EXPECT_TRUE(rest.starts_with("judgeadapt: ")) << rest;
    // The first line break being the last byte means that the reason is exactly one line, with
    // nothing after it.
    EXPECT_EQ(rest.find('\n'), rest.size() - 1) << rest;
  } else {
    // For a verdict on the solution nothing may follow the checker's own report.
    EXPECT_EQ(rest, "");
  }
}

// Combine forms every pair of protocol and row, so an addition to either table is run against the
// whole of the other without more code here.
INSTANTIATE_TEST_SUITE_P(ProtocolsAndCheckers, JudgeadaptEndToEnd,
                         ::testing::Combine(::testing::ValuesIn(kProtocols),
                                            ::testing::ValuesIn(kCheckerCases)),
                         testing_support::CaseName());

// The team line, when asked for, where the protocol's judge shows teams a
// line: kattis's teammessage.txt, CMS's first line; the rest are unchanged.
TEST_P(JudgeadaptEndToEnd, GivesTheTeamLineWhereTheTeamReadsIt) {
  const auto& [protocol, c] = GetParam();
  // The run without the option is the yardstick: the second run may differ from it in the team
  // line alone.
  AdapterResult plain = RunUnder(protocol, c.match ? "matchchk" : "coverchk", c.input, c.output);
  AdapterResult asked =
      RunUnder(protocol, c.match ? "matchchk" : "coverchk", c.input, c.output, {"--team-message"});
  // Accepted and judge error rows have an empty team line. No bare line break may be added for
  // them, because the branches below take an empty string to mean that nothing is shown to the
  // team.
  const std::string team = c.team.empty() ? "" : c.team + "\n";
  // Asking for a team line must change neither the verdict nor the score.
  EXPECT_EQ(asked.exit_code, plain.exit_code);
  EXPECT_EQ(asked.out, plain.out);
  if (protocol.message == Channel::kFeedbackDir) {
    EXPECT_EQ(asked.team_file,
              team.empty() ? "<missing " + feedback() + "/teammessage.txt>" : team);
    // Placed's names with ".0" hold for the first run of a test, and this is the second, so both
    // messages go through Untagged before they are compared.
    EXPECT_EQ(Untagged(asked.message), Untagged(plain.message));
  } else if (protocol.score_on_stdout && !team.empty()) {
    // A row with a team line is a wrong answer, so the plain run has to open with this keyword.
    // The assertion also ensures that the line break searched for below exists.
    ASSERT_TRUE(plain.err.starts_with("translate:wrong\n")) << plain.err;
    // The team line takes the place of the keyword line instead of being added to it: the expected
    // text is the team line followed by the plain output from its second line on. The admin lines
    // stay as they were.
    EXPECT_EQ(Untagged(asked.err), Untagged(team + plain.err.substr(plain.err.find('\n') + 1)));
  } else {
    // Reached by protocols that have no line for teams, and by a scoring protocol when the row has
    // no team line. The option then has no visible effect.
    EXPECT_EQ(Untagged(asked.err), Untagged(plain.err));
  }
}

// Every place the table names is the first byte of what its line names,
// and its line and column are those of its byte.
TEST(JuryLineTable, PlacesEachFaultAtTheFirstByteOfWhatItNames) {
  // No checker runs here. The table is tested against itself, so that a wrong number in a row
  // shows up as a fault of the row and not of the adapter.
  for (const CheckerCase& c : kCheckerCases) {
    SCOPED_TRACE(c.name);
    const std::size_t byte = c.jury.find(" (byte ");
    // A row has named set exactly when its jury line gives a byte. An empty string counts as set
    // and stands for the end of the file, which is why the field is optional and not a plain
    // string.
    ASSERT_EQ(byte == std::string::npos, !c.named.has_value());
    if (!c.named)
      continue;
    // A judge error points into the input and a wrong answer into the output, so the verdict tells
    // which file the offset belongs to.
    const std::string& file = c.verdict == Verdict::kJudgeError ? c.input : c.output;
    // The searched text is 7 characters long, so the number starts 7 further on; stoull stops at
    // the closing parenthesis.
    const std::uint64_t offset = std::stoull(c.jury.substr(byte + 7));
    // An offset equal to the size is allowed, as a fault at the end of the file has it. Anything
    // beyond would make the substr below throw.
    ASSERT_LE(offset, file.size());
    EXPECT_EQ(file.substr(offset, c.named->size()), *c.named);
    // Comparing zero bytes succeeds at any offset, so the check above proves nothing for an empty
    // named. The offset itself must then be the file's size.
    if (c.named->empty()) {
      EXPECT_EQ(offset, file.size());
    }
    // The line and column are worked out afresh from the byte alone, independently of those
    // written in the row.
    const platform::Place place = reference::PlaceIn(file, offset);
    const std::size_t line = c.jury.rfind(", line ", byte);
    ASSERT_NE(line, std::string::npos);
    EXPECT_EQ(c.jury.substr(line, byte - line),
              ", line " + std::to_string(place.line) + ", column " + std::to_string(place.column));
  }
}

// From a pipe, which cannot be read again, the place is counted as it is
// read, as from a file: its line and column as well as its byte.
TEST_F(JudgeadaptTest, PlacesAFaultInAPipeByItsLineAndColumn) {
  // Has to come before the runs, which then get their standard input through a pipe. The kattis
  // protocol is used because it hands over the team's output that way.
  PipeStandardInput();
  AdapterResult cover =
      RunUnder(Protocol("kattis"), "coverchk", kCoverInput, "2\n1 x\n", {"--team-message"});
  EXPECT_EQ(cover.exit_code, 43);
  EXPECT_EQ(cover.message,
            "wrong answer: standard input, line 2, column 3 (byte 4): course number 2 of the 2 "
            "named is not there; expected an integer, found \"x\\n\"\nInteger number expected!\n");
  EXPECT_EQ(cover.team_file, "your output, line 2, column 3: an integer was expected\n");
  // Past a buffer's end, after runs of line ends that the scans pass.
  const std::string blanks = Repeat("\r\n \n", 100000);
  // The answer itself takes 9 bytes and 3 lines. The blanks add 100000 times 4 bytes with 2 line
  // ends each, so the last line is number 3 + 200000 + 1 = 200004. Its two spaces put the x in
  // column 3, at byte 9 + 400000 + 2 = 400011.
  AdapterResult match = RunUnder(Protocol("kattis"), "matchchk", kMatchInput,
                                 "2\nA+A\nAA\n" + blanks + "  xyz", {"--team-message"});
  EXPECT_EQ(match.exit_code, 43);
  EXPECT_EQ(match.message.substr(0, match.message.find('\n')),
            "wrong answer: standard input, line 200004, column 3 (byte 400011): more than blanks "
            "follows the second representation; expected blanks up to the end, found \"xyz\"");
  // The team line groups the digits of large numbers with commas; the jury line above does not.
  EXPECT_EQ(match.team_file,
            "your output, line 200,004, column 3: more than blanks after the answer\n");
}

TEST_F(JudgeadaptTest, NamesTheCauseOfAJudgeError) {
  // The input promises rows of 3 values but ends after 2, so the fault is the judge's and not the
  // solution's.
  AdapterResult result = RunUnder(Protocol("testlib"), "coverchk", "2 3\n1 0\n", "1\n1\n");
  EXPECT_EQ(result.exit_code, 3);
  // Searched for and not compared whole, since the jury line and the checker's report come before
  // it.
  EXPECT_NE(result.err.find("judgeadapt: coverchk found " + (root() / "input.0").string() +
                            " missing or malformed"),
            std::string::npos)
      << result.err;
}

// Files as a Linux program writes them: LF alone. Converted, matchchk
// accepts the right answer; kept, it rejects the answer's first line.
TEST_F(JudgeadaptTest, LineEndsDecideWhetherMatchchkCanReadLinuxFiles) {
  // A+A from the first collection and AA from the second both spell AA, the optimum of length 2,
  // so a rejection below can come from the line ends alone.
  const std::string answer = "2\nA+A\nAA\n";
  AdapterResult by_default = RunUnder(Protocol("testlib"), "matchchk", kMatchInput, answer);
  EXPECT_EQ(by_default.exit_code, 0) << by_default.err;
  EXPECT_TRUE(by_default.err.ends_with("RESULT: Solution ACCPETED!\n")) << by_default.err;

  // Naming the conversion must give what leaving the option out gives. The value is a separate
  // argument here and joined by an equals sign in the next run, so both spellings are covered.
  AdapterResult dos =
      RunUnder(Protocol("testlib"), "matchchk", kMatchInput, answer, {"--line-ends", "dos"});
  EXPECT_EQ(dos.exit_code, 0) << dos.err;

  AdapterResult keep =
      RunUnder(Protocol("testlib"), "matchchk", kMatchInput, answer, {"--line-ends=keep"});
  EXPECT_EQ(keep.exit_code, 1) << keep.err;
  // matchchk takes the text up to the first CR as the length. This answer has no CR, so the text
  // runs on past the 2 and is no number.
  EXPECT_NE(keep.err.find("ERROR: Wrong length of shortest string!\n"), std::string::npos)
      << keep.err;
}

TEST_F(JudgeadaptTest, KeepPassesDosFilesToMatchchkAsTheyAre) {
  // The counterpart of the rejection above: the same collections and answer, under the same
  // option, pass once they carry CR LF.
  AdapterResult result = RunUnder(Protocol("kattis"), "matchchk", Dos(kMatchInput),
                                  Dos("2\nA+A\nAA\n"), {"--line-ends", "keep"});
  EXPECT_EQ(result.exit_code, 42) << result.err;
  EXPECT_TRUE(result.message.ends_with("RESULT: Solution ACCPETED!\n")) << result.message;
}

// Under the CR LF rule the files are read where they are: matchchk's
// reader applies the rule as it reads, coverchk drops every CR. The verdict
// and message must be those of the files with the rule applied byte by byte
// and kept, wherever a bare LF, a CR or a Ctrl-Z stands.
TEST_F(JudgeadaptTest, FilesReadAsIfTheRuleWereApplied) {
  // A row states no expected verdict. The two runs are compared with each other, so a row may hold
  // any odd mix of line ends without its outcome being worked out by hand.
  struct Files {
    const char* checker;
    std::string input;
    std::string output;
  };
  // Longer than the 50 letters a word of a representation may have, so a line of the input runs
  // past that bound in both collections.
  const std::string long_line = std::string(55, 'A');
  const Files kFiles[] = {
      {"coverchk", kCoverInput, "2\n1\n2\n"},
      {"coverchk", "2\r3\n1 0 1\n0 1 1", "2\n1\r\n2"},
      {"coverchk", "2 3\n\n\r\n1 0 1\r0 1 1\n", "1\n\r1\n"},
      {"coverchk", "2 3\n1 0 1\n0 1 1\n", "2\n1\r\r\n\n3"},
      {"coverchk", "\r\n\n2 3 1 0 1 0 1 1\n\x1A" + std::string("1"), "1\n2\x1A\n1"},
      {"matchchk", kMatchInput, "2\nA+A\nAA\n"},
      {"matchchk", "2\r\nA\nAB\r\n2\r\nAA\r\nB\r\n", "2\r\nA+A\nAA\r\n"},
      {"matchchk", "2\r\r\nA\r\nAB\n2\nAA\nB", "2\r\nA+A\nAA"},
      {"matchchk", "\n\n\r\n2 strings\nA\nAB\n2\nAA\nB\n", "2\nA+A\nAA\n \t\n\r\n"},
      {"matchchk", kMatchInput, "2\nA+\nA\nAA\n"},
      {"matchchk", kMatchInput, "2\nA+A\nAA\x1A\nB"},
      {"matchchk", "1\n" + long_line + "\nB\n1\n" + long_line + "\n", "55\nA\nA\n"},
  };
  for (const Files& f : kFiles) {
    // This run leaves the rule to the adapter's reading of the files as given.
    AdapterResult as_given = RunUnder(Protocol("kattis"), f.checker, f.input, f.output);
    // This run gets files already converted by the plain reference function, and keep stops the
    // adapter from applying the rule a second time.
    AdapterResult converted =
        RunUnder(Protocol("kattis"), f.checker, reference::DosByBytes(f.input),
                 reference::DosByBytes(f.output), {"--line-ends", "keep"});
    // Used in failure messages; PrintToString writes CR, LF and Ctrl-Z as escapes, so the row can
    // be recognised.
    const std::string shown = ::testing::PrintToString(f.input + "|" + f.output);
    EXPECT_EQ(as_given.exit_code, converted.exit_code) << shown;
    // The jury line places the fault in the file as the judge gave it,
    // whose bytes differ: the report after it does not.
    auto after_jury_line = [](const std::string& message) {
      // Without a line break find gives npos, and npos + 1 is 0, so the message is kept whole. An
      // acceptance has no jury line and loses the first line of its report instead, on both sides
      // alike; the exit codes compared above still cover it.
      return Untagged(message.substr(message.find('\n') + 1));
    };
    EXPECT_EQ(after_jury_line(as_given.message), after_jury_line(converted.message)) << shown;
  }
}

}  // namespace
}  // namespace judgeadapt_test
