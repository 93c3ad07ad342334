// The task input reader: its failure table end to end on the
// real binary (every fault of "match.in" ends with exit code 101, not the
// old program's 0) and in process; its edge cases and its memory
// in process.
#include "matchchk/task_input.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "matchchk/text_io.h"
#include "tests/matchchk/reading_fixtures.h"
#include "tests/support/case_name.h"
#include "tests/support/run_checker.h"

namespace {

using reading_test::InProcessRun;
using reading_test::kInputHead;
using reading_test::kIoError;
using testing_support::Dos;
using testing_support::PrintTo;

const std::string kSizeWrong = "ERROR: The size of collection is wrong!\r\n";
const std::string kWrongCharacter = "ERROR: Wrong character in input!\r\n";
// A well-formed answer, so that only "match.in" decides.
const std::string kAnswer = Dos("0\n");

// One broken "match.in" and the error line it must cause. Each row runs twice, through the real
// binary and in process, so both ways are held to the same report.
struct Fault {
  const char* name;
  std::optional<std::string> input;  // nothing: no "match.in"
  std::string message;
};

// Rows are grouped by the check that must catch them: reading the count, its range, then the
// letters. Several counts would look different if cut to 16 bits: 65536 would become 0 and pass as
// an empty collection, and -32769 would become 32767. "$65" is hexadecimal for 101, one above the
// largest count accepted. The "Nul" row gives its length, 8, because a plain C string would end at
// the zero byte.
const std::vector<Fault> kFaults = {
    {"Missing", std::nullopt, kIoError},
    // The count's token is no valid integer.
    {"LetterGluedToCount", Dos("2x\nA\nB\n0\n"), kIoError},
    {"DigitsThenLetters", Dos("12abc\n"), kIoError},
    {"CountAboveInt32", Dos("2147483648\n"), kIoError},
    {"CountBelowInt32", Dos("-2147483649\n"), kIoError},
    {"LoneSign", Dos("-\n"), kIoError},
    // Byte 33, the lowest that is no blank, is a token of its own.
    {"ExclamationMarkAlone", "!", kIoError},
    {"SecondCountInvalid", Dos("1\nA\n1;\nB\n"), kIoError},
    // The count's value.
    {"Count101", Dos("101\n"), kSizeWrong},
    {"CountMinus1", Dos("-1\n"), kSizeWrong},
    {"Count32768", Dos("32768\n"), kSizeWrong},
    {"Count65536", Dos("65536\n"), kSizeWrong},
    {"CountMinus32769", Dos("-32769\n"), kSizeWrong},
    {"CountInt32Max", Dos("2147483647\n"), kSizeWrong},
    {"CountInt32Min", Dos("-2147483648\n"), kSizeWrong},
    {"CountHex65", Dos("$65\n"), kSizeWrong},
    {"SecondCount101", Dos("1\nA\n101\n"), kSizeWrong},
    // A stored byte outside 'A' to 'Z'.
    {"LowerCase", Dos("1\nAb\n0\n"), kWrongCharacter},
    {"Digit", Dos("1\nA1\n0\n"), kWrongCharacter},
    {"TrailingSpace", Dos("1\nA \n0\n"), kWrongCharacter},
    {"LeadingSpace", Dos("1\n A\n0\n"), kWrongCharacter},
    {"Tab", Dos("1\nA\tB\n0\n"), kWrongCharacter},
    {"At64", Dos("1\n@\n0\n"), kWrongCharacter},
    {"Bracket91", Dos("1\n[\n0\n"), kWrongCharacter},
    {"Byte128", Dos("1\n\x80\n0\n"), kWrongCharacter},
    {"Byte255", Dos("1\nA\xff\n0\n"), kWrongCharacter},
    {"Nul", std::string("1\r\n\0\r\n0\r\n", 8), kWrongCharacter},
    {"LfInsideLine", "1\r\nA\nB\r\n0\r\n", kWrongCharacter},
    {"Column50", Dos("1\n" + std::string(49, 'A') + "a\n0\n"), kWrongCharacter},
    {"SecondStringOfCollection1", Dos("2\nA\nb\n0\n"), kWrongCharacter},
    {"StringOfCollection2", Dos("1\nA\n1\nz\n"), kWrongCharacter},
    // The first fault wins: collection 1 is checked before count 2 is read.
    {"StringFaultBeforeBadCount", Dos("1\na\nxx\n"), kWrongCharacter},
    {"CountFaultBeforeStrings", Dos("101\na\n"), kSizeWrong},
};

class TaskInputFault : public testing::TestWithParam<Fault> {};

// Runs the built program on real files. The exit code and the signal are both compared, so a crash
// cannot pass for a reported fault.
TEST_P(TaskInputFault, EndToEndReportsAndExits101) {
  const Fault& f = GetParam();
  std::vector<testing_support::Entry> entries = {{"MATCH.OUT", kAnswer}};
  // An absent input adds no entry at all, which differs from the empty file that an empty string
  // would give.
  if (f.input)
    entries.push_back({"match.in", *f.input});
  const testing_support::RunResult result = testing_support::RunChecker(MATCHCHK_BINARY, entries);
  EXPECT_EQ(result.output, kInputHead + f.message);
  EXPECT_EQ(result.exit_code, 101);
  EXPECT_EQ(result.signal, 0);
}

// The same rows in process, where opens and closes can be counted. A fault ends the run with
// "match.in" still open and before "MATCH.OUT" is opened, so code that closes the input on the
// error path, or opens the answer early, fails here.
TEST_P(TaskInputFault, InProcessLeavesTheFileOpen) {
  const Fault& f = GetParam();
  InProcessRun run;
  run.files.Add("MATCH.OUT", kAnswer);
  if (f.input)
    run.files.Add("match.in", *f.input);
  EXPECT_EQ(run.Run(), 101);
  EXPECT_EQ(run.output.text(), kInputHead + f.message);
  EXPECT_EQ(run.files.close_count("match.in"), 0);
  EXPECT_EQ(run.files.open_count("MATCH.OUT"), 0);
}

INSTANTIATE_TEST_SUITE_P(Faults, TaskInputFault, testing::ValuesIn(kFaults),
                         testing_support::CaseName());

// The name exists but cannot be read as a text. The report must be the same I/O error as for a
// missing file.
TEST(TaskInputEndToEnd, DirectoryNamedMatchInIsAnIoError) {
  const testing_support::RunResult result = testing_support::RunChecker(
      MATCHCHK_BINARY,
      {{"match.in", "", testing_support::Entry::Kind::kDirectory}, {"MATCH.OUT", kAnswer}});
  EXPECT_EQ(result.output, kInputHead + kIoError);
  EXPECT_EQ(result.exit_code, 101);
}

// Inputs that read, with the collections they give.
struct Reading {
  const char* name;
  std::string input;
  std::vector<std::string> collection1;
  std::vector<std::string> collection2;
};

// Copies a collection into a vector for comparison. Collection.String counts from 1, so the loop
// runs from 1 to Count inclusive, and a Count of 0 gives an empty vector.
std::vector<std::string> Strings(const matchchk::Collection& collection) {
  std::vector<std::string> strings;
  for (int i = 1; i <= collection.Count; ++i)
    strings.emplace_back(collection.String(i).View());
  return strings;
}

const std::string kZ50 = std::string(50, 'Z');
const std::vector<std::string> kNone = {};

// Unusual inputs that must still be accepted. Past the end of the text a count reads as 0 and a
// string as empty, so "3", "A" gives {"A", "", ""}. With LF alone there is no CR to end a line:
// skipping the rest of the count's line runs to the end of the file, which leaves two empty
// strings and a second count of 0. In the long line the text after the fiftieth 'Z' is dropped
// before the letter check, so its digit, space, tab and small letters do no harm.
const std::vector<Reading> kReadings = {
    {"EmptyFile", "", kNone, kNone},
    {"Worked", Dos("2\nAB\nD\n2\nA\nBD\n"), {"AB", "D"}, {"A", "BD"}},
    {"Count0ForCollection1", Dos("0\n2\nA\nB\n"), kNone, {"A", "B"}},
    {"Count0ForCollection2StopsReading", Dos("1\nA\n0\nthis is never read\x80\n"), {"A"}, kNone},
    {"MissingStringLines", Dos("3\nA\n"), {"A", "", ""}, kNone},
    {"MissingSecondCount", Dos("1\nA"), {"A"}, kNone},
    {"EmptyLineIsAString", Dos("3\nA\n\nB\n0\n"), {"A", "", "B"}, kNone},
    {"FirstFiftyOfALongLine", Dos("1\n" + kZ50 + "1 x\ty\n1\nQ\n"), {kZ50}, {"Q"}},
    {"TextBehindCountSkipped", Dos("2 strings follow\nA\nB\n1\tone\nC\n"), {"A", "B"}, {"C"}},
    {"EmptyLinesBeforeCounts", Dos("\n\n 1\nA\n\n\n1\nB\n"), {"A"}, {"B"}},
    {"EmptyLinesAmongStringsAreStrings", Dos("2\n\nA\n1\nB\n"), {"", "A"}, {"B"}},
    {"PlusAndHexCounts", Dos("+1\nA\n$2\nB\nC\n"), {"A"}, {"B", "C"}},
    {"LfOnlyLineEnds", "2\nA\nB\n1\nC\n", {"", ""}, kNone},
    {"CrOnlyLineEnds", "2\rA\rB\r1\rC\r", {"A", "B"}, {"C"}},
    {"CtrlZEndsTheText", "2\r\nA\x1a\r\nB\r\n1\r\nC\r\n", {"A", ""}, kNone},
    {"CtrlZBeforeEverything",
     "\x1a"
     "1\r\nA\r\n",
     kNone, kNone},
    {"HundredStrings",
     Dos("100\n" +
         [] {
           std::string lines;
           for (int i = 0; i < 100; ++i)
             lines += std::string(50, static_cast<char>('A' + i % 26)) + "\n";
           return lines;
         }() +
         "0\n"),
     [] {
       std::vector<std::string> strings;
       for (int i = 0; i < 100; ++i)
         strings.push_back(std::string(50, static_cast<char>('A' + i % 26)));
       return strings;
     }(),
     kNone},
};

class TaskInputReading : public testing::TestWithParam<Reading> {};

// Calls ReadTaskInput directly, without the rest of the program, so that the collections, the
// pending status and the heap can be examined after a successful read.
TEST_P(TaskInputReading, FillsBothCollectionsTakesBothBlocksAndCloses) {
  const Reading& r = GetParam();
  reference::MemoryFiles files;
  files.Add("match.in", r.input);
  reference::MemoryOutput output;
  platform::Heap heap;
  matchchk::TextIo io(files, output);
  matchchk::Collection collection1;
  matchchk::Collection collection2;

  // ASSERT rather than EXPECT, because the collections need not be filled after a failed read and
  // comparing them would tell nothing.
  ASSERT_TRUE(matchchk::ReadTaskInput(io, heap, "match.in", collection1, collection2));
  EXPECT_EQ(Strings(collection1), r.collection1);
  EXPECT_EQ(Strings(collection2), r.collection2);
  EXPECT_EQ(output.text(), "");
  EXPECT_EQ(io.TakeIoStatus(), 0);
  EXPECT_EQ(files.close_count("match.in"), 1);
  // Both pointers must be set even where a count is 0: a block is taken for each collection
  // whatever its size.
  EXPECT_NE(collection1.Strings, nullptr);
  EXPECT_NE(collection2.Strings, nullptr);
  // The heap starts empty, so the drop in its largest free block is what the reader took: 10200
  // bytes, two blocks of 5100, for an empty file as much as for a hundred strings.
  EXPECT_EQ(platform::Heap::kProgramCapacity - heap.LargestFreeBlock(), 2u * 5100u);
}

INSTANTIATE_TEST_SUITE_P(Readings, TaskInputReading, testing::ValuesIn(kReadings),
                         testing_support::CaseName());

// A heap too small for a block, and the tests before it.
struct Shortage {
  const char* name;
  // The size of the whole heap in bytes, not of what is left when the block is asked for.
  std::size_t heap;
  std::string input;
  std::string message;
  // Left empty where the run stops before collection 1 is complete; the test then skips the
  // comparison.
  std::vector<std::string> collection1 = {};  // as far as it was read
};

class TaskInputMemory : public testing::TestWithParam<Shortage> {};

// Pins where the allocation stands among the other checks. A count of 101 is reported even with a
// heap of 0 bytes, so the range is tested first. With 5099 bytes the small letters of "bad" are
// not reported, so the block is taken before the strings are read. With 10199 bytes the first
// block fits and leaves 5099, one too few for the second.
TEST_P(TaskInputMemory, ReportsOutOfMemoryAtTheBlock) {
  const Shortage& s = GetParam();
  InProcessRun run(s.heap);
  run.files.Add("match.in", s.input);
  run.files.Add("MATCH.OUT", kAnswer);
  EXPECT_EQ(run.Run(), 101);
  EXPECT_EQ(run.output.text(), kInputHead + s.message);
  EXPECT_EQ(run.files.close_count("match.in"), 0);
  // Running short at the second block must leave the first collection as it was read, so its
  // strings are still compared.
  if (!s.collection1.empty()) {
    EXPECT_EQ(Strings(run.state.Collection1), s.collection1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, TaskInputMemory,
    testing::Values(
        Shortage{"FirstBlock", 5099, Dos("1\nA\n1\nB\n"), reading_test::kOutOfMemory},
        Shortage{"FirstBlockBeforeItsStrings", 5099, Dos("1\nbad\n"), reading_test::kOutOfMemory},
        Shortage{"FirstBlockAtCount0", 5099, Dos("0\n0\n"), reading_test::kOutOfMemory},
        Shortage{"CountTestedFirst", 0, Dos("101\n"), kSizeWrong},
        Shortage{
            "SecondBlock", 2 * 5100 - 1, Dos("1\nA\n1\nB\n"), reading_test::kOutOfMemory, {"A"}},
        Shortage{"SecondBlockAtEmptyFile", 2 * 5100 - 1, "", reading_test::kOutOfMemory}),
    testing_support::CaseName());

// The counterpart of the rows with one byte less: 10200 bytes hold both blocks and leave nothing
// over. Exit code 103 instead of 101 shows that the run got past the task input.
TEST(TaskInputMemory, ExactlyTwoBlocksSuffice) {
  InProcessRun run(2 * 5100);
  run.files.Add("match.in", Dos("1\nA\n1\nB\n"));
  run.files.Add("MATCH.OUT", kAnswer);
  // Reading "match.in" succeeds; the answer reader is the first to run short.
  EXPECT_EQ(run.Run(), 103);
  EXPECT_EQ(run.output.text(), reading_test::kAnswerHead + reading_test::kOutOfMemory);
  EXPECT_EQ(run.files.close_count("match.in"), 1);
}

// A read of "match.in" that fails at a byte: the message, exit 101. Each
// byte of this input is looked at by some read: the counts by ReadInteger,
// the strings by ReadString, the line ends by SkipLine.
class TaskInputReadFailure : public testing::TestWithParam<std::size_t> {};

// Fails the read at one byte position per run. Whichever operation meets the failure, the reader
// must notice it and report it as an I/O error, not carry on with the empty result that the
// operation returns.
TEST_P(TaskInputReadFailure, IsAnIoError) {
  const std::string input = Dos("1\nAB\n1\nCD\n");
  // Guards the range of the instantiation below: 3 + 4 + 3 + 4 bytes with the CR LF ends. If the
  // input changes length, the range 0 to 13 must change with it.
  ASSERT_EQ(input.size(), 14u);
  InProcessRun run;
  run.files.Add("match.in", input, GetParam());
  run.files.Add("MATCH.OUT", kAnswer);
  EXPECT_EQ(run.Run(), 101);
  EXPECT_EQ(run.output.text(), kInputHead + kIoError);
  EXPECT_EQ(run.files.close_count("match.in"), 0);
}

// The upper bound is excluded, so the positions are 0 to 13, the last being the final LF.
INSTANTIATE_TEST_SUITE_P(EveryByte, TaskInputReadFailure, testing::Range<std::size_t>(0, 14));

TEST(TaskInputReadFailure, AtTheEndBehindTheLastString) {
  InProcessRun run;
  run.files.Add("match.in", Dos("1\nA\n1\n") + "B", 9);  // SkipLine looks behind the B
  run.files.Add("MATCH.OUT", kAnswer);
  EXPECT_EQ(run.Run(), 101);
  EXPECT_EQ(run.output.text(), kInputHead + kIoError);
}

// The text is four bytes long, so position 4 is just behind its last byte. The second count is
// complete by then, yet ReadInteger has to look further to know that the token has ended, and that
// look fails.
TEST(TaskInputReadFailure, AtTheEndBehindTheSecondCount) {
  InProcessRun run;
  run.files.Add("match.in", Dos("0\n0"), 4);  // ReadInteger looks behind the 0
  run.files.Add("MATCH.OUT", kAnswer);
  EXPECT_EQ(run.Run(), 101);
  EXPECT_EQ(run.output.text(), kInputHead + kIoError);
}

// A second count of 0 ends the reading, so a failure placed at the 'r' of "rest", byte 9 of 13,
// must go unnoticed.
TEST(TaskInputReadFailure, PastTheSecondCollectionIsNeverReached) {
  InProcessRun run;
  const std::string input = Dos("1\nA\n0\nrest");
  run.files.Add("match.in", input, input.size() - 4);
  run.files.Add("MATCH.OUT", kAnswer);
  run.Run();
  // Compares just the beginning of the report: reaching the answer's heading proves that the input
  // was accepted, and what the answer leads to does not matter here.
  EXPECT_EQ(run.output.text().substr(0, reading_test::kAnswerHead.size()),
            reading_test::kAnswerHead);
  EXPECT_EQ(run.files.close_count("match.in"), 1);
}

// "match.in" is closed after it has been read, and the status is not taken
// then: a failed close stays pending, silences the next line and makes the
// answer reader, the next to take the status, fail as if "MATCH.OUT" could
// not be opened.
TEST(TaskInputClose, AFailedCloseIsTheNextReadersFault) {
  InProcessRun run;
  run.files.Add("match.in", Dos("1\nA\n1\nA\n"));
  run.files.FailClose("match.in");
  run.files.Add("MATCH.OUT", Dos("1\nA\nA\n"));
  EXPECT_EQ(run.Run(), 103);
  // The heading of the answer is absent because the pending code silences it. The error line does
  // appear, since the answer reader has taken the status before that line is written.
  EXPECT_EQ(run.output.text(), kInputHead + kIoError);
  EXPECT_EQ(run.state.AnswerOutcome, matchchk::AnswerReadOutcome::kNotOpened);
  EXPECT_EQ(run.files.close_count("match.in"), 1);
}

// Where and why the reader stopped, as a tool that names the fault sees
// it; the report keeps the one ERROR line, pinned above.
struct FaultRecord {
  const char* name;
  std::optional<std::string> input;  // nothing: no "match.in"
  std::string record;
  // The position of the byte at which reading fails; nothing means that reads succeed. This member
  // and the next have defaults, so that most rows can leave them out.
  std::optional<std::size_t> fail_at = std::nullopt;
  std::size_t heap = platform::Heap::kProgramCapacity;
};

// Turns a fault into one line of text, using just the members that go with its cause. An I/O or
// memory fault is described without a line number, so these tests do not pin the value of Line in
// those cases.
std::string Described(const matchchk::TaskInputFault& fault) {
  using Kind = matchchk::TaskInputFault::Kind;
  const std::string line = " at line " + std::to_string(fault.Line);
  switch (fault.Cause) {
    case Kind::kNone:
      return "none";
    case Kind::kIo:
      return "io " + std::to_string(fault.Status);
    case Kind::kNumber:
      return "number" + line + ": " + fault.Token;
    case Kind::kCount:
      return "count" + line + ": " + std::to_string(fault.Count);
    case Kind::kLetter:
      return "letter" + line + " column " + std::to_string(fault.Column) + ": " +
             std::to_string(fault.Byte);
    case Kind::kMemory:
      return "memory";
  }
  // Reached when Cause equals none of the kinds above. The empty text matches no expected record,
  // so such a value fails the test.
  return "";
}

class TaskInputFaultRecord : public testing::TestWithParam<FaultRecord> {};

// Passes the optional last argument of ReadTaskInput, which the reading tests above leave out, and
// checks that the result and the record agree: true goes with "none", false with a named cause.
TEST_P(TaskInputFaultRecord, NamesTheCauseAndTheLine) {
  const FaultRecord& r = GetParam();
  reference::MemoryFiles files;
  if (r.input)
    files.Add("match.in", *r.input, r.fail_at);
  reference::MemoryOutput output;
  platform::Heap heap(r.heap);
  matchchk::TextIo io(files, output);
  matchchk::Collection collection1;
  matchchk::Collection collection2;
  matchchk::TaskInputFault fault;
  // Starts from a wrong cause, so that the "Valid" row passes only if the reader itself sets the
  // record back to kNone.
  fault.Cause = matchchk::TaskInputFault::Kind::kMemory;  // to be reset
  EXPECT_EQ(matchchk::ReadTaskInput(io, heap, "match.in", collection1, collection2, &fault),
            r.record == "none");
  EXPECT_EQ(Described(fault), r.record);
}

std::string Repeat(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i)
    repeated += text;
  return repeated;
}

// More than one read buffer of blank lines, and of one line's text.
const int kManyLines = static_cast<int>(platform::kReadBufferSize);

INSTANTIATE_TEST_SUITE_P(
    Records, TaskInputFaultRecord,
    testing::Values(
        FaultRecord{"Valid", Dos("2\nAB\nD\n2\nA\nBD\n"), "none"},
        FaultRecord{"Missing", std::nullopt, "io " + std::to_string(ENOENT)},
        FaultRecord{"TokenNoInteger", Dos("2x strings\nA\n"), "number at line 1: 2x"},
        FaultRecord{"TokenOfAtMost32Bytes", Dos(std::string(40, '9') + "\n"),
                    "number at line 1: " + std::string(32, '9')},
        FaultRecord{"CountAfterEmptyLines", Dos("\n\n101\n"), "count at line 3: 101"},
        FaultRecord{"SecondCount", Dos("1\nA\n-1\n"), "count at line 3: -1"},
        FaultRecord{"CountAfterABufferOfEmptyLines", Repeat("\r\n", kManyLines) + "101\r\n",
                    "count at line " + std::to_string(kManyLines + 1) + ": 101"},
        FaultRecord{"LetterAfterALongLine",
                    Dos("1\n" + std::string(2 * kManyLines, 'A') + "\n1\nAz\n"),
                    "letter at line 4 column 2: 122"},
        FaultRecord{"LinesEndedByCrAlone", "1\rA\r1\rab\r", "letter at line 4 column 1: 97"},
        // An LF is no line end for the reader.
        FaultRecord{"LfInsideALine", "1\nA\r\nB\r\n101\r\n", "count at line 3: 101"},
        FaultRecord{"LfInsideAString", "1\r\nA\nb\r\n0\r\n", "letter at line 2 column 2: 10"},
        FaultRecord{"FailedRead", Dos("1\nAB\n1\nCD\n"), "io " + std::to_string(EIO), 5},
        FaultRecord{"NoMemory", Dos("1\nA\n"), "memory", std::nullopt, 0}),
    testing_support::CaseName());

// Tries each of the 256 byte values as a string of length 1, which covers the neighbours '@' and
// '[' as well as the bytes above 127.
TEST(CheckLetters, AcceptsOnlyCapitals) {
  reference::MemoryFiles files;
  reference::MemoryOutput output;
  matchchk::TextIo io(files, output);
  // The braces set Length to 0, so the first check sees an empty string, which has no letter to
  // reject.
  matchchk::String50 s{};
  EXPECT_TRUE(matchchk::CheckLetters(io, s));  // empty
  for (int c = 0; c < 256; ++c) {
    s.Length = 1;
    s.Chars[0] = static_cast<unsigned char>(c);
    EXPECT_EQ(matchchk::CheckLetters(io, s), c >= 'A' && c <= 'Z') << c;
  }
  // The 230 rejected bytes must have written the message once each, and the 26 capitals and the
  // empty string nothing. One total over the whole loop catches both a missing and a doubled
  // message.
  EXPECT_EQ(output.text().size(), (256u - 26u) * std::string(kWrongCharacter).size());
}

}  // namespace
