// The answer file reader: its failure table and edge cases end
// to end on the real binary, each case also in process with the
// outcome it leaves; in process the outcomes that need a small heap or a
// failing read.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/matchchk/reading_fixtures.h"
#include "tests/support/case_name.h"
#include "tests/support/run_checker.h"

namespace {

using reading_test::InProcessRun;
using reading_test::kAnswerHead;
using reading_test::kIoError;
using reading_test::kNotAccepted;
using testing_support::Dos;
using testing_support::PrintTo;

// Collection 1: AB, D. Collection 2: A, BD. The optimum is 3 (ABD).
const std::string kWorked = Dos("2\nAB\nD\n2\nA\nBD\n");
// Collection 1: A. Collection 2: B. No common string.
const std::string kDisjoint = Dos("1\nA\n1\nB\n");
// A alone on both sides: the optimum is 1.
const std::string kOnlyA = Dos("1\nA\n1\nA\n");
// Collection 1 has no strings.
const std::string kEmptyFirst = Dos("0\n1\nA\n");
// Fifty letters is the longest word that the cases below get through the reader; one letter more
// is refused. kLong is built from this string, so the order of the two definitions matters.
const std::string kL50 = std::string(50, 'L');
// One string of 50 letters on both sides.
const std::string kLong = Dos("1\n" + kL50 + "\n1\n" + kL50 + "\n");

// Both lines spell ABD, the optimum for kWorked. No line break follows the second line, so each
// case can add its own ending.
const std::string kWorkedLines = Dos("AB+D\nA+BD");

// The full report after a refused answer: the error line, then the negative verdict. Neither the
// length nor the solver is mentioned, because the check stops in the reader.
std::string Rejected(const std::string& message) {
  return "ERROR: " + message + "\r\n" + kNotAccepted;
}

// The rest of a report after an answer that the reader accepted.
std::string Tail(const std::string& reported, const std::string& verifier, int tester,
                 const std::string& verdict) {
  // The length is passed as text in the form the checker prints, which need not be the form in the
  // answer: "$03" is reported as 3 and "-$0" as 0.
  std::string tail = "The length of solution: " + reported + "\r\n";
  // A reported 0 has no representation lines to verify, so the report goes straight from the
  // length to the solver.
  if (reported != "0")
    tail += "Verifying the solution...\r\n" + verifier;
  // A verifier message ends the report before the solver runs. The tester and verdict arguments
  // are then ignored, which is why the negative-length cases pass 0 and "".
  if (!verifier.empty())
    return tail + kNotAccepted;
  return tail + "Solving the task...\r\nTester's solution's length: " + std::to_string(tester) +
         "\r\n" + verdict + "\r\n";
}

// Reports are compared byte for byte, so this must keep the spelling that the checker prints.
const std::string kAccepted = "RESULT: Solution ACCPETED!";
// The report when the answer claims 0 and the solver finds no common string either.
const std::string kAcceptedZero = Tail("0", "", 0, kAccepted);
const std::string kAcceptedThree = Tail("3", "", 3, kAccepted);

// n words joined by '+'.
std::string Words(int n, const std::string& word, const std::string& last = "") {
  // The last word comes on top of the n others: Words(3, "A", "B") gives "A+A+A+B", four words. So
  // Words(10200, "A", "B") makes a line of 10201 words whose final one is unknown.
  std::string line;
  for (int i = 0; i < n; ++i)
    line += (i == 0 ? "" : "+") + word;
  if (!last.empty())
    line += "+" + last;
  return line;
}

// One answer file with all that must follow from it. Both test bodies below use the same rows, so
// the binary and the in-process run are held to the same report and exit code.
struct Case {
  const char* name;
  std::string input;
  std::optional<std::string> answer;  // nothing: no "MATCH.OUT"
  std::string tail;                   // the report after "Reading output file..."
  int exit_code;
  // Visible just in process. It tells apart endings that share an exit code, such as a refused
  // answer and a readable but wrong one, both 102.
  matchchk::AnswerReadOutcome outcome;
};

// A refusal by the reader ends with exit code 102 whatever the message, so the rows need to give
// just the message.
Case Reject(const char* name, const std::string& input, const std::string& answer,
            const std::string& message) {
  return {name, input, answer, Rejected(message), 102, matchchk::AnswerReadOutcome::kRejected};
}

// Accepted means that the reader took the answer, not that the solution is right. Rows that go on
// to fail verification or comparison with the optimum pass 102 as their exit code.
Case Accept(const char* name, const std::string& input, const std::string& answer,
            const std::string& tail, int exit_code = 0) {
  return {name, input, answer, tail, exit_code, matchchk::AnswerReadOutcome::kAccepted};
}

// The length text runs up to a CR, the end or Ctrl-Z, and holds at most 255 characters. A bare LF
// does not end it, so in LfOnlyLines it takes in the following lines and is no number. Leading
// spaces count towards the limit: 254 spaces and "3" just fit, while 255 spaces leave the 3
// outside and nothing to convert.
const char* const kWrongLength = "Wrong length of shortest string!";
const char* const kNoBreak = "Missing line break in output!";
const char* const kWrongChar = "Wrong character in output!";
// A word is looked up whole in the collection that belongs to its line, so swapping the two lines
// is refused although both words exist somewhere. A word of 51 letters gets this message at once,
// even when a wrong character follows it, as in "...La".
const char* const kNoSuchString = "String in representation does not exist!";
const char* const kZeroLength = "Zero-length string in representation!";
// A line holds at most 10200 words. The lookup comes before the count: after 10200 words, a known
// word gets this message, but an unknown one gets the message about a string that does not exist.
const char* const kTooMany = "Too many strings in representation!";
const char* const kTrash = "Trash in the end of file!";

// The rows follow the order of reading: length, line breaks, characters, words, rest of the file.
// Each faulty row is built so that its fault is the first one met, since the reader stops there
// and reports nothing later. The collections are kept small so that the optimum can be checked by
// hand.
const std::vector<Case> kCases = {
    {"Missing", kWorked, std::nullopt, kIoError, 103, matchchk::AnswerReadOutcome::kNotOpened},
    // The length text.
    Reject("EmptyFile", kWorked, "", kWrongLength),
    Reject("ZeroThenSpace", kDisjoint, "0 ", kWrongLength),
    Reject("ZeroThenTab", kDisjoint, "0\t\r\n", kWrongLength),
    Reject("ZeroThenLf", kDisjoint, "0\n", kWrongLength),
    Reject("TabBeforeLength", kWorked, "\t3\r\n" + kWorkedLines, kWrongLength),
    Reject("SpaceBehindLength", kWorked, "3 \r\n" + kWorkedLines, kWrongLength),
    Reject("NotANumber", kWorked, "x\r\n" + kWorkedLines, kWrongLength),
    Reject("Decimals", kWorked, "3.0\r\n" + kWorkedLines, kWrongLength),
    Reject("AboveInt32", kWorked, "2147483648\r\n" + kWorkedLines, kWrongLength),
    Reject("LfOnlyLines", kWorked, "3\nAB+D\nA+BD\n", kWrongLength),
    Reject("OnlySpacesIn255", kWorked, std::string(255, ' ') + "3\r\n" + kWorkedLines,
           kWrongLength),
    Accept("ThreeSpacesThenLength", kWorked, "   3\r\n" + kWorkedLines, kAcceptedThree),
    Accept("PlusSign", kWorked, "+3\r\n" + kWorkedLines, kAcceptedThree),
    Accept("Hexadecimal", kWorked, "$03\r\n" + kWorkedLines, kAcceptedThree),
    Accept("Length255Characters", kWorked, std::string(254, ' ') + "3\r\n" + kWorkedLines,
           kAcceptedThree),
    // The 256th character is taken as the line break.
    Reject("Length256thCharacter", kWorked, std::string(254, ' ') + "3 \r\n" + kWorkedLines,
           kNoBreak),
    Reject("Length256thDigit", kWorked, std::string(254, ' ') + "33\r\n" + kWorkedLines, kNoBreak),
    // ... which behind a 0 is the first of the trailing blanks.
    Accept("Zero256thCharacterBlank", kDisjoint, std::string(254, ' ') + "0 \t \r\n",
           kAcceptedZero),
    // A reported 0.
    Accept("ZeroAlone", kDisjoint, "0", kAcceptedZero),
    Accept("ZeroCr", kDisjoint, "0\r", kAcceptedZero),
    Accept("ZeroCrLf", kDisjoint, "0\r\n", kAcceptedZero),
    Accept("ZeroTrailingBlanks", kDisjoint, "0\r\n \t\r\n\n\r  \t", kAcceptedZero),
    Accept("ZeroMinusAndHex", kDisjoint, "-$0\r\n", kAcceptedZero),
    Accept("ZeroCtrlZGarbage", kDisjoint, "0\x1agarbage\x80+AB", kAcceptedZero),
    Accept("ZeroBlanksCtrlZGarbage", kDisjoint, "0\r\n \t\x1a\r\nA+B\r\nx", kAcceptedZero),
    Reject("ZeroThenLines", kDisjoint, "0\r\nA\r\nB\r\n", kTrash),
    Reject("ZeroThenVerticalTab", kDisjoint, "0\r\n\x0b", kTrash),
    Accept("ZeroWhileACommonStringExists", kWorked, "0\r\n",
           Tail("0", "", 3, "RESULT: Solution NOT accepted!"), 102),
    // The line breaks.
    Reject("EndBehindLength", kWorked, "3", kNoBreak),
    Reject("EndBehindCr", kWorked, "3\r", kNoBreak),
    Reject("CrWithoutLf", kWorked, "3\rAB+D\r\nA+BD", kNoBreak),
    Reject("CrCr", kWorked, "3\r\r\nAB+D\r\nA+BD", kNoBreak),
    Reject("CtrlZBehindLength", kWorked, "3\x1a\r\nAB+D\r\nA+BD", kNoBreak),
    Reject("CtrlZInsteadOfLf", kWorked, "3\r\x1a\nAB+D\r\nA+BD", kNoBreak),
    Reject("EndBehindLine1", kWorked, "3\r\nAB+D", kNoBreak),
    Reject("CtrlZBehindLine1", kWorked, "3\r\nAB+D\x1a\r\nA+BD", kNoBreak),
    Reject("CrWithoutLfBehindLine1", kWorked, "3\r\nAB+D\rA+BD", kNoBreak),
    Reject("EndBehindCrOfLine1", kWorked, "3\r\nAB+D\r", kNoBreak),
    // Characters of a representation line.
    Reject("SpaceBeforePlus", kWorked, "3\r\nAB +D\r\nA+BD", kWrongChar),
    Reject("SpaceBehindPlus", kWorked, "3\r\nAB+ D\r\nA+BD", kWrongChar),
    Reject("SpaceEndingLine2", kWorked, "3\r\nAB+D\r\nA+BD \r\n", kWrongChar),
    Reject("LowerCase", kWorked, "3\r\nab+d\r\nA+BD", kWrongChar),
    Reject("Digit", kWorked, "3\r\nAB+D1\r\nA+BD", kWrongChar),
    Reject("Minus", kWorked, "3\r\nAB-D\r\nA+BD", kWrongChar),
    Reject("LfInsideLine", kWorked, "3\r\nAB\n+D\r\nA+BD", kWrongChar),
    Reject("LfEndingLine1", kWorked, "3\r\nAB+D\n\r\nA+BD", kWrongChar),
    Reject("TabInLine2", kWorked, "3\r\nAB+D\r\nA+\tBD", kWrongChar),
    // Empty words.
    Reject("PlusFirst", kWorked, "3\r\n+AB+D\r\nA+BD", kZeroLength),
    Reject("PlusPlus", kWorked, "3\r\nAB++D\r\nA+BD", kZeroLength),
    Reject("PlusLast", kWorked, "3\r\nAB+D+\r\nA+BD", kZeroLength),
    Reject("PlusLastAtEnd", kWorked, "3\r\nAB+D\r\nA+BD+", kZeroLength),
    Reject("PlusBeforeCtrlZ", kWorked, "3\r\nAB+D\r\nA+BD+\x1a", kZeroLength),
    Reject("EmptyLine1", kWorked, "3\r\n\r\nA+BD", kZeroLength),
    Reject("EmptyLine2AtEnd", kWorked, "3\r\nAB+D\r\n", kZeroLength),
    Reject("EmptyLine2", kWorked, "3\r\nAB+D\r\n\r\n", kZeroLength),
    // Words that name no string.
    Reject("UnknownWord", kWorked, "3\r\nABD\r\nA+BD", kNoSuchString),
    Reject("WordOfTheOtherCollection", kWorked, "3\r\nA+BD\r\nAB+D", kNoSuchString),
    Reject("UnknownWordInLine2", kWorked, "3\r\nAB+D\r\nA+B+D", kNoSuchString),
    Reject("PrefixOfAString", kWorked, "3\r\nA+D\r\nA+BD", kNoSuchString),
    Reject("EmptyCollection", kEmptyFirst, "1\r\nA\r\nA", kNoSuchString),
    Accept("FiftyLetterWord", kLong, "50\r\n" + kL50 + "\r\n" + kL50,
           Tail("50", "", 50, kAccepted)),
    Reject("FiftyLetterUnknownWord", kWorked, "50\r\n" + std::string(50, 'A') + "\r\nA",
           kNoSuchString),
    Reject("FiftyOneLetters", kLong, "50\r\n" + kL50 + "L\r\n" + kL50, kNoSuchString),
    Reject("FiftyOneLettersBeforeWrongCharacter", kLong, "50\r\n" + kL50 + "La\r\n" + kL50,
           kNoSuchString),
    // 10200 words on a line, and one more.
    Accept("TenThousandTwoHundredWords", kOnlyA,
           "10200\r\n" + Words(10200, "A") + "\r\n" + Words(10200, "A") + "\r\n",
           Tail("10200", "", 1, "RESULT: Solution NOT accepted!"), 102),
    Accept("LongestLines", kLong,
           "510000\r\n" + Words(10200, kL50) + "\r\n" + Words(10200, kL50) + "\r\n",
           Tail("510000", "", 50, "RESULT: Solution NOT accepted!"), 102),
    Reject("OneWordTooManyInLine1", kOnlyA,
           "10201\r\n" + Words(10201, "A") + "\r\n" + Words(10201, "A"), kTooMany),
    Reject("OneWordTooManyInLine2", kOnlyA,
           "10200\r\n" + Words(10200, "A") + "\r\n" + Words(10201, "A"), kTooMany),
    Reject("UnknownWordAsTheOneTooMany", kOnlyA,
           "10201\r\n" + Words(10200, "A", "B") + "\r\n" + Words(10201, "A"), kNoSuchString),
    // The rest of the file.
    Accept("Line2EndsAtEnd", kWorked, "3\r\n" + kWorkedLines, kAcceptedThree),
    Accept("Line2EndsWithCrLf", kWorked, "3\r\n" + kWorkedLines + "\r\n", kAcceptedThree),
    Accept("Line2EndsWithCtrlZGarbage", kWorked, "3\r\n" + kWorkedLines + "\x1a+x\r\nZ",
           kAcceptedThree),
    Accept("TrailingBlanks", kWorked, "3\r\n" + kWorkedLines + "\r\n\t \r\n\n  ", kAcceptedThree),
    Accept("TrailingBlanksCtrlZGarbage", kWorked, "3\r\n" + kWorkedLines + "\r\n \x1a\xff",
           kAcceptedThree),
    Reject("TrashLine", kWorked, "3\r\n" + kWorkedLines + "\r\nX", kTrash),
    Reject("TrashAfterBlanks", kWorked, "3\r\n" + kWorkedLines + "\r\n\r\n \t.", kTrash),
    Reject("TrashNul", kWorked, "3\r\n" + kWorkedLines + std::string("\r\n\0", 3), kTrash),
    Reject("CrThenLetter", kWorked, "3\r\n" + kWorkedLines + "\rX", kTrash),
    // A negative length passes the reader and fails verification.
    Accept("NegativeLength", kWorked, "-5\r\n" + kWorkedLines,
           Tail("-5",
                "ERROR: Reported length of shortest string found does not match the length of "
                "representation!\r\n",
                0, ""),
           102),
    Accept("MostNegativeLength", kWorked, "-2147483648\r\n" + kWorkedLines,
           Tail("-2147483648",
                "ERROR: Reported length of shortest string found does not match the length of "
                "representation!\r\n",
                0, ""),
           102),
};

class AnswerFileCase : public testing::TestWithParam<Case> {};

// Runs the real binary on real files, which also covers the start of the program and its opening
// of files.
TEST_P(AnswerFileCase, EndToEnd) {
  const Case& c = GetParam();
  std::vector<testing_support::Entry> entries = {{"match.in", c.input}};
  // Without an answer no file is created at all, which differs from EmptyFile, where an empty one
  // exists and is refused for its length.
  if (c.answer)
    entries.push_back({"MATCH.OUT", *c.answer});
  const testing_support::RunResult result = testing_support::RunChecker(MATCHCHK_BINARY, entries);
  EXPECT_EQ(result.output, kAnswerHead + c.tail);
  EXPECT_EQ(result.exit_code, c.exit_code);
  // A crash would show here as a signal, apart from the exit code.
  EXPECT_EQ(result.signal, 0);
}

// Repeats each row in memory, where the state left behind can be examined as well as the report.
TEST_P(AnswerFileCase, InProcessLeavesItsOutcome) {
  const Case& c = GetParam();
  InProcessRun run;
  run.files.Add("match.in", c.input);
  if (c.answer)
    run.files.Add("MATCH.OUT", *c.answer);
  EXPECT_EQ(run.Run(), c.exit_code);
  EXPECT_EQ(run.output.text(), kAnswerHead + c.tail);
  EXPECT_EQ(run.state.AnswerOutcome, c.outcome);
  // Both blocks are taken before the file is opened, whatever follows.
  EXPECT_NE(run.state.Answer1.Entries, nullptr);
  // Holds even for the row without an answer file, whose opening fails only after the allocations.
  EXPECT_NE(run.state.Answer2.Entries, nullptr);
  // The input is closed once read; the answer file never is.
  EXPECT_EQ(run.files.close_count("match.in"), 1);
  // A change that starts closing the answer file would have to alter this expectation for all
  // rows.
  EXPECT_EQ(run.files.close_count("MATCH.OUT"), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnswerFileCase, testing::ValuesIn(kCases),
                         testing_support::CaseName());

// The name exists but cannot be opened as a file, and the result must equal that of a missing
// file: the I/O error, exit code 103 and no verdict line.
TEST(AnswerFileEndToEnd, DirectoryNamedMatchOutIsNotOpened) {
  const testing_support::RunResult result = testing_support::RunChecker(
      MATCHCHK_BINARY,
      {{"match.in", kWorked}, {"MATCH.OUT", "", testing_support::Entry::Kind::kDirectory}});
  EXPECT_EQ(result.output, kAnswerHead + kIoError);
  EXPECT_EQ(result.exit_code, 103);
}

TEST(AnswerFileInProcess, StoresTheWordsInOrder) {
  InProcessRun run;
  run.files.Add("match.in", Dos("3\nAB\nD\nABD\n2\nA\nBD\n"));
  run.files.Add("MATCH.OUT", Dos("6\nABD+AB+D\nA+BD+A+BD\n"));
  EXPECT_EQ(run.Run(), 102);  // longer than the optimum, 3
  ASSERT_EQ(run.state.ReportedLength, 6);
  // The count is asserted before the entries are read, so that a short answer stops the test
  // instead of reading entries that were not stored.
  ASSERT_EQ(run.state.Answer1.Count, 3);
  EXPECT_EQ(run.state.Answer1.Entry(1), 3);
  EXPECT_EQ(run.state.Answer1.Entry(2), 1);
  EXPECT_EQ(run.state.Answer1.Entry(3), 2);
  ASSERT_EQ(run.state.Answer2.Count, 4);
  EXPECT_EQ(run.state.Answer2.Entry(1), 1);
  EXPECT_EQ(run.state.Answer2.Entry(2), 2);
  EXPECT_EQ(run.state.Answer2.Entry(3), 1);
  EXPECT_EQ(run.state.Answer2.Entry(4), 2);
}

// The lookup takes the lowest number among equal strings. C is string 3 and again 7 in the first
// collection, and 1 and 2 in the second, so 3 and 1 are stored. A different search order would
// still be accepted by the checker, and just these entries would reveal it.
TEST(AnswerFileInProcess, AWordEqualToStrings3And7IsStoredAs3) {
  InProcessRun run;
  run.files.Add("match.in", Dos("7\nA\nB\nC\nD\nE\nF\nC\n2\nC\nC\n"));
  run.files.Add("MATCH.OUT", Dos("1\nC\nC\n"));
  EXPECT_EQ(run.Run(), 0);
  ASSERT_EQ(run.state.Answer1.Count, 1);
  EXPECT_EQ(run.state.Answer1.Entry(1), 3);
  ASSERT_EQ(run.state.Answer2.Count, 1);
  EXPECT_EQ(run.state.Answer2.Entry(1), 1);
}

// A heap too small for either representation block: reported before the
// file is touched, exit 103, no RESULT line.
struct Shortage {
  const char* name;
  std::size_t heap;
  // Rows come with and without an answer file, to show that its presence makes no difference when
  // memory runs short first.
  bool answer_present;
  // When the second block fails, the first stays in the state and is not given back.
  bool first_block_taken;
};

class AnswerFileMemory : public testing::TestWithParam<Shortage> {};

// Exit code 103 is shared with an answer file that cannot be opened, so the report, the outcome
// and the open count are what identify the shortage.
TEST_P(AnswerFileMemory, ReportsOutOfMemoryBeforeOpening) {
  const Shortage& s = GetParam();
  InProcessRun run(s.heap);
  run.files.Add("match.in", kWorked);
  if (s.answer_present)
    run.files.Add("MATCH.OUT", Dos("3\nAB+D\nA+BD\n"));
  EXPECT_EQ(run.Run(), 103);
  EXPECT_EQ(run.output.text(), kAnswerHead + reading_test::kOutOfMemory);
  EXPECT_EQ(run.state.AnswerOutcome, matchchk::AnswerReadOutcome::kNoMemory);
  EXPECT_EQ(run.state.Answer1.Entries != nullptr, s.first_block_taken);
  EXPECT_EQ(run.state.Answer2.Entries, nullptr);
  EXPECT_EQ(run.files.open_count("MATCH.OUT"), 0);
}

// Heap in bytes used by the two collections before the representation blocks are requested. The
// 10200 here is a size and is unrelated to the equal limit on words in a line.
constexpr std::size_t kCollections = 2 * 5100;

// Each representation block takes 20400 bytes. The first pair of rows leaves 20399 after the
// collections, one byte short of the first block. The second pair has 40799 for both blocks, so
// the first fits and the second finds 20399. A change to either size must be carried into these
// sums.
INSTANTIATE_TEST_SUITE_P(
    Blocks, AnswerFileMemory,
    testing::Values(Shortage{"FirstBlock", kCollections + 20399, true, false},
                    Shortage{"FirstBlockNoFile", kCollections + 20399, false, false},
                    Shortage{"SecondBlock", kCollections + 2 * 20400 - 1, true, true},
                    Shortage{"SecondBlockNoFile", kCollections + 2 * 20400 - 1, false, true}),
    testing_support::CaseName());

// The counterpart of the SecondBlock rows with one byte more, 51000 in all. Nothing is left over,
// so the next allocation, in the solver, fails. An answer of 0 leads there directly, without a
// verification step in the report.
TEST(AnswerFileMemory, BothBlocksFitExactly) {
  InProcessRun run(kCollections + 2 * 20400);
  run.files.Add("match.in", kDisjoint);
  run.files.Add("MATCH.OUT", "0");
  run.Run();
  // The reader has what it needs; only the solver runs short.
  EXPECT_EQ(run.output.text(), kAnswerHead +
                                   "The length of solution: 0\r\nSolving the task...\r\n" +
                                   reading_test::kOutOfMemory);
}

// A read of "MATCH.OUT" that fails at a byte, with every stage of the reader
// meeting it, the end tests included: "ERROR: I/O error occured!", exit 102,
// no RESULT line.
struct ReadFailure {
  const char* name;
  std::string answer;
  // Offset at which reading fails. A value equal to the size of the answer leaves all its bytes
  // readable and makes the attempt to find the end fail instead.
  std::size_t fail_at;
};

class AnswerFileReadFailure : public testing::TestWithParam<ReadFailure> {};

// The text is that of a file that cannot be opened, but the exit code is 102 where that one gives
// 103, and the outcome is kIoError instead of kNotOpened. The report has no negative verdict,
// unlike that of a refused answer with the same code.
TEST_P(AnswerFileReadFailure, IsAnIoErrorWithoutVerdict) {
  const ReadFailure& f = GetParam();
  InProcessRun run;
  run.files.Add("match.in", kWorked);
  run.files.Add("MATCH.OUT", f.answer, f.fail_at);
  EXPECT_EQ(run.Run(), 102);
  EXPECT_EQ(run.output.text(), kAnswerHead + kIoError);
  EXPECT_EQ(run.state.AnswerOutcome, matchchk::AnswerReadOutcome::kIoError);
}

const std::string kWorkedAnswer = Dos("3\nAB+D\nA+BD\n");  // 15 bytes

// The end tests use answers of several lengths because the end can be met at different stages. "3"
// fails at 1, where a real end would give a missing line break, and "0" fails at 1, where a real
// end would be accepted. Both must give the I/O error instead.
INSTANTIATE_TEST_SUITE_P(
    Stages, AnswerFileReadFailure,
    testing::Values(
        ReadFailure{"LengthTextStart", kWorkedAnswer, 0},
        ReadFailure{"LengthTextEnd", kWorkedAnswer, 1},
        ReadFailure{"LineBreakLf", kWorkedAnswer, 3}, ReadFailure{"Line1Start", kWorkedAnswer, 4},
        ReadFailure{"Line1Plus", kWorkedAnswer, 6}, ReadFailure{"Line1End", kWorkedAnswer, 8},
        ReadFailure{"SecondLineBreakLf", kWorkedAnswer, 9}, ReadFailure{"Line2", kWorkedAnswer, 11},
        ReadFailure{"Line2End", kWorkedAnswer, 13}, ReadFailure{"RestOfFile", kWorkedAnswer, 14},
        // The end tests: each would take a failure for the end.
        ReadFailure{"EndOfFileBehindLineBreak", kWorkedAnswer, 15},
        ReadFailure{"EndOfFileEndingLine2", Dos("3\nAB+D\nA+BD"), 13},
        ReadFailure{"EndOfFileBehindLength", "3", 1},
        ReadFailure{"EndOfFileBehindLengthCr", "3\r", 2},
        ReadFailure{"EndOfFileEndingLine1", "3\r\nAB+D", 7},
        ReadFailure{"EndOfFileBehindZero", "0\r\n  ", 5}, ReadFailure{"ZeroLengthText", "0", 1}),
    testing_support::CaseName());

}  // namespace
