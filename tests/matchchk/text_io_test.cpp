// The text operations, in process: scripts of operations on
// one file held in memory, each run twice, once with the file delivered in
// one piece and once a byte at a time, so that every byte boundary is also
// a boundary of the internal buffer.
#include "matchchk/text_io.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime_codes.h"
#include "testing/memory_platform.h"
#include "tests/support/case_name.h"

namespace {

using matchchk::TextIo;
using matchchk::TextReader;
using reference::MemoryFiles;
using reference::MemoryOutput;
using testing_support::PrintTo;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Hands every read on to another Files, but at most `limit` bytes at once.
class Trickle final : public platform::Files {
 public:
  Trickle(platform::Files& inner, std::size_t limit) : inner_(inner), limit_(limit) {}
  int Open(std::string_view name, Handle& handle) override { return inner_.Open(name, handle); }
  int Read(Handle handle, unsigned char* buffer, std::size_t capacity, std::size_t& got) override {
    return inner_.Read(handle, buffer, std::min(capacity, limit_), got);
  }
  int Close(Handle handle) override { return inner_.Close(handle); }

 private:
  platform::Files& inner_;
  std::size_t limit_;
};

// A text with every byte below 32, above 126, a quote or a backslash
// written as \xNN, in quotes.
std::string Show(const std::string& text) {
  std::string out = "'";
  for (unsigned char c : text) {
    if (c < 32 || c > 126 || c == '\'' || c == '\\') {
      static const char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "'";
}

// One file opened for reading, with the report channel beside it.
struct Bench {
  Bench(const std::string& bytes, std::optional<std::size_t> fail_at, std::size_t delivery,
        std::optional<std::size_t> output_fails_from)
      : output(output_fails_from), trickle(files, delivery), io(trickle, output) {
    files.Add("f", bytes, fail_at);
    io.OpenForReading(file, "f");
    EXPECT_EQ(io.TakeIoStatus(), 0);
  }

  // Runs the operations named in `script`, separated by spaces, and gives
  // their results, one word each:
  //   c ReadChar (the byte in decimal)   sN ReadString with maximum N
  //   l SkipLine (-)                     i ReadInteger (the value)
  //   L AtLineEnd (T or F)               F AtFileEnd (T or F)
  //   t TakeIoStatus (the code)          w WriteText("w"), e EndOutputLine
  //                                        (no word)
  std::string Run(const std::string& script) {
    std::istringstream ops(script);
    std::vector<std::string> words;
    for (std::string op; ops >> op;) {
      switch (op[0]) {
        case 'c':
          words.push_back(std::to_string(io.ReadChar(file)));
          break;
        case 's':
          words.push_back(Show(io.ReadString(file, std::stoul(op.substr(1)))));
          break;
        case 'l':
          io.SkipLine(file);
          words.push_back("-");
          break;
        case 'i':
          words.push_back(std::to_string(io.ReadInteger(file)));
          break;
        case 'L':
          words.push_back(io.AtLineEnd(file) ? "T" : "F");
          break;
        case 'F':
          words.push_back(io.AtFileEnd(file) ? "T" : "F");
          break;
        case 't':
          words.push_back(std::to_string(io.TakeIoStatus()));
          break;
        case 'w':
          io.WriteText("w");
          break;
        case 'e':
          io.EndOutputLine();
          break;
        default:
          ADD_FAILURE() << "unknown operation " << op;
      }
    }
    std::string trace;
    for (const std::string& word : words)
      trace += (trace.empty() ? "" : " ") + word;
    return trace;
  }

  MemoryFiles files;
  MemoryOutput output;
  Trickle trickle;
  TextIo io;
  TextReader file;
};

struct Script {
  const char* name;
  std::string bytes;
  std::string script;
  std::string trace;
  std::optional<std::size_t> fail_at = std::nullopt;  // a read that reaches this byte fails (EIO)
  std::string output = "";                            // what reaches the report
  std::optional<std::size_t> output_fails_from = std::nullopt;
};

// Every byte from 0 to 32 except Ctrl-Z.
std::string AllBlanks() {
  std::string blanks;
  for (int c = 0; c <= 32; ++c) {
    if (c != 26)
      blanks += static_cast<char>(c);
  }
  return blanks;
}

const std::string kA50 = std::string(50, 'A');
const std::string kEio = std::to_string(EIO);

const std::vector<Script> kScripts = {
    // The cases that decide which files are accepted.
    {"EmptyFile", "", "F L c s255 l i t", "T T 26 '' - 0 0"},
    {"DigitsThenLettersThenCr", "12abc\r", "i t c", "0 106 13"},
    {"SpacesMinus17CrLf", "  -17\r\nX", "i t L l c t", "-17 0 T - 88 0"},
    {"EmptyLinesBeforeNumber", "\r\n\r\n5", "i t F", "5 0 T"},
    {"ThirtyTwoZerosThenOne", std::string(32, '0') + "1", "i t c", "0 0 49"},
    {"ReadString50OfSixtyLetters", std::string(60, 'A') + "\r\nB", "s50 s50 l c",
     "'" + kA50 + "' 'AAAAAAAAAA' - 66"},
    {"SkipLineAfterFirstFifty", std::string(60, 'A') + "\r\nB", "s50 l c", "'" + kA50 + "' - 66"},
    {"LfOnlyReadStringKeepsLf", "AB\nCD\r\nE", "s255 l s255 t", "'AB\\x0aCD' - 'E' 0"},
    {"LfOnlySkipLineRunsToEnd", "A\nB\nC", "l F c", "- T 26"},
    {"LfOnlySkipLineStopsAtCtrlZ",
     "A\nB\x1a"
     "C\r\nD",
     "l c c l c", "- 26 67 - 68"},
    {"AtLineEndFalseAtLf", "\nA", "L F c", "F F 10"},
    {"CtrlZMidFile",
     "AB\x1a"
     "CD",
     "s255 F L l i t c s255 F", "'AB' T T - 0 0 26 'CD' T"},
    {"ReadCharCrLf", "\r\n", "c c c F", "13 10 26 T"},
    {"FailureThenResume", "AB\r\nCD", "c c c F L s255 i l w t w c c",
     "65 66 26 T T '' 0 - " + kEio + " 13 10", 2, "w"},
    // CR, LF and Ctrl-Z in each operation.
    {"AtLineEndTrueAtCr", "\rA", "L F c c", "T F 13 65"},
    {"ReadStringStopsAtCtrlZ",
     "AB\x1a"
     "CD",
     "s255 s255 c s255", "'AB' '' 26 'CD'"},
    {"ReadStringMaximum", "ABCDE", "s3 c", "'ABC' 68"},
    {"ReadStringKeepsOtherBytes", std::string("\0\t \xff", 4) + "\r", "s255 c",
     "'\\x00\\x09 \\xff' 13"},
    {"SkipLineCrAlone", "A\rB", "l c", "- 66"},
    {"SkipLineCrCr", "A\r\rB", "l c", "- 13"},
    {"SkipLineAtCtrlZDoesNothing", "\x1a\r\nA", "l c c", "- 26 13"},
    {"ReadCharAnyByte", std::string("\0\xff", 2), "c c c", "0 255 26"},
    {"ReadCharAtEndStays", "A", "c c c F", "65 26 26 T"},
    // ReadInteger: blanks, token ends, 32-byte tokens.
    {"EveryBlankSkipped", AllBlanks() + "7 ", "i t c", "7 0 32"},
    {"CtrlZStopsBlankSkipping",
     " \x1a"
     "7",
     "i t c c", "0 0 26 55"},
    {"CtrlZEndsToken",
     "5\x1a"
     "6",
     "i c i", "5 26 6"},
    {"NulEndsToken",
     std::string("5\0"
                 "6",
                 3),
     "i i t", "5 6 0"},
    {"HighByteIsTokenByte", "5\xff ", "i t c", "0 106 32"},
    {"TokenStopsAfter32Bytes", std::string(33, 'x'), "i t c c", "0 106 120 26"},
    {"TokenEndsAtPhysicalEnd", "  42", "i t F", "42 0 T"},
    {"OnlyBlanksGiveZero", "  \r\n \t", "i t F", "0 0 T"},
    {"InvalidTokenConsumedUpToBlank", "1,5\r\n2", "i t i", "0 106 2"},
    // A read failure under each operation: the empty result, the code, and
    // reading goes on at the failed byte.
    // Neither a full ReadString nor a full token looks at the next byte.
    {"FullReadStringDoesNotLookFurther", "ABCD", "s3 t c t", "'ABC' 0 26 " + kEio, 3},
    {"FullTokenDoesNotLookFurther", std::string(32, '0') + "1", "i t c t", "0 0 26 " + kEio, 32},
    {"FailureUnderReadString", "ABCD\r\n", "s255 t s255", "'AB' " + kEio + " 'CD'", 2},
    {"FailureInToken", "  12\r\n", "i t c", "1 " + kEio + " 50", 3},
    {"FailureInInvalidTokenKeepsItsCode", "1x2\r\n", "i t c", "0 " + kEio + " 50", 2},
    {"FailureInBlanks", "  \r\n7", "i t i", "0 " + kEio + " 7", 2},
    {"FailureUnderSkipLine", "AB\r\nC", "l t c", "- " + kEio + " 66", 1},
    {"FailureBehindCrInSkipLine", "AB\r\nC", "l t c c", "- " + kEio + " 10 67", 3},
    {"FailureUnderAtFileEnd", "A", "F t F c", "T " + kEio + " F 65", 0},
    {"FailureUnderAtLineEnd", "A", "L t L", "T " + kEio + " F", 0},
    {"FailureAtPhysicalEnd", "A", "c F t F", "65 T " + kEio + " T", 1},
    {"FailureSilencesOutputUntilTaken", "AB", "w c c w e t w e", "65 26 " + kEio, 1, "ww\r\n"},
    // A failing output: the code is pending like a read failure's.
    {"OutputFailureStopsReads", "AB", "w w c L s255 i t c", "26 T '' 0 28 65", std::nullopt, "w",
     1},
    {"OutputFailureLosesLineEnd", "AB", "w e t", "28", std::nullopt, "w\r", 2},
};

// How the file reaches the reader: in one read, or one byte per read.
struct Delivery {
  const char* name;
  std::size_t most_per_read;
};

const Delivery kDeliveries[] = {{"Whole", 1 << 20}, {"ByteByByte", 1}};

class TextIoScript : public testing::TestWithParam<std::tuple<Script, Delivery>> {};

TEST_P(TextIoScript, GivesItsTrace) {
  const auto& [s, delivery] = GetParam();
  Bench bench(s.bytes, s.fail_at, delivery.most_per_read, s.output_fails_from);
  EXPECT_EQ(bench.Run(s.script), s.trace);
  EXPECT_EQ(bench.output.text(), s.output);
}

INSTANTIATE_TEST_SUITE_P(Scripts, TextIoScript,
                         testing::Combine(testing::ValuesIn(kScripts),
                                          testing::ValuesIn(kDeliveries)),
                         testing_support::CaseName());

// A text as a test name: letters and digits as they are, any other byte by
// its name, and a run of one byte by its length and the plural ("3Spaces").
std::string Spelled(const std::string& text) {
  static const std::pair<char, const char*> kByteNames[] = {
      {' ', "Space"}, {'\t', "Tab"},   {'\n', "Lf"},  {'+', "Plus"},
      {'-', "Minus"}, {'$', "Dollar"}, {',', "Comma"}};
  if (text.empty())
    return "Empty";
  std::string name;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    std::size_t run = 1;
    if (std::isalnum(static_cast<unsigned char>(c))) {
      name += c;
    } else {
      while (i + run < text.size() && text[i + run] == c)
        ++run;
      std::string byte_name = "Byte" + std::to_string(static_cast<unsigned char>(c));
      for (const auto& [byte, spelled] : kByteNames) {
        if (byte == c)
          byte_name = spelled;
      }
      name += run > 1 ? std::to_string(run) + byte_name + "s" : byte_name;
    }
    i += run;
  }
  return name;
}

// ReadInteger on one token followed by a space: the value, or 0 and code
// 106; either way the token is consumed and the space is next.
struct Token {
  std::string text;
  std::optional<std::int32_t> value;  // nothing: invalid
  std::string name = Spelled(text);
};

class ReadIntegerToken : public testing::TestWithParam<Token> {};

TEST_P(ReadIntegerToken, ConvertsOrFails) {
  const Token& t = GetParam();
  Bench bench(t.text + " ", std::nullopt, 1 << 20, std::nullopt);
  const std::string expected =
      t.value ? std::to_string(*t.value) + " 0 32" : std::string("0 106 32");
  EXPECT_EQ(bench.Run("i t c"), expected) << Show(t.text);
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, ReadIntegerToken,
    testing::Values(Token{"0", 0}, Token{"7", 7}, Token{"+7", 7}, Token{"-0", 0}, Token{"$1F", 31},
                    Token{"$1f", 31}, Token{"-$10", -16}, Token{"2147483647", kMax},
                    Token{"-2147483648", kMin}, Token{"$7fffffff", kMax}, Token{"$FFFFFFFF", -1},
                    Token{"$80000000", kMin}, Token{"-$80000000", kMin}, Token{"-$1", -1},
                    Token{"$0FFFFFFFF", -1}, Token{"+$A", 10},
                    Token{std::string(30, '0') + "42", 42}, Token{"2147483648", std::nullopt},
                    Token{"-2147483649", std::nullopt}, Token{"99999999999", std::nullopt},
                    Token{"$100000000", std::nullopt}, Token{"$FFFFFFFFF", std::nullopt},
                    Token{"-", std::nullopt}, Token{"+", std::nullopt}, Token{"$", std::nullopt},
                    Token{"-$", std::nullopt}, Token{"1,5", std::nullopt},
                    Token{"$g", std::nullopt}, Token{"-x", std::nullopt}, Token{"1-", std::nullopt},
                    Token{"+-1", std::nullopt}, Token{"0x10", std::nullopt},
                    Token{"1e3", std::nullopt}, Token{"$1G", std::nullopt}),
    testing_support::CaseName());

struct Conversion {
  std::string text;
  std::int32_t value;
  std::uint16_t error_position;
  std::string name = Spelled(text);
};

class TextToIntegerCase : public testing::TestWithParam<Conversion> {};

TEST_P(TextToIntegerCase, GivesValueAndErrorPosition) {
  const Conversion& c = GetParam();
  const matchchk::IntegerText result = matchchk::TextToInteger(c.text);
  EXPECT_EQ(result.Value, c.value) << Show(c.text);
  EXPECT_EQ(result.ErrorPosition, c.error_position) << Show(c.text);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextToIntegerCase,
                         testing::Values(
                             // Only leading spaces are skipped; trailing ones and tabs fail.
                             Conversion{" 42", 42, 0}, Conversion{"42 ", 0, 3},
                             Conversion{"\t42", 0, 1}, Conversion{"", 0, 1},
                             Conversion{"   ", 0, 4},
                             // Where the rule stops: at the byte, or one past the end.
                             Conversion{"42", 42, 0}, Conversion{"   12", 12, 0},
                             Conversion{"-", 0, 2}, Conversion{"+", 0, 2}, Conversion{"$", 0, 2},
                             Conversion{"-$", 0, 3}, Conversion{"-x", 0, 2}, Conversion{"$g", 0, 2},
                             Conversion{"1,5", 0, 2}, Conversion{" - 5", 0, 3},
                             Conversion{"12\n", 0, 3}, Conversion{"0\t", 0, 2},
                             Conversion{"2147483648", 0, 11}, Conversion{"  2147483648", 0, 13},
                             Conversion{"-2147483649", 0, 12}, Conversion{"2684354560", 0, 10},
                             Conversion{"12345678901", 0, 11}, Conversion{"$FFFFFFFFF", 0, 10},
                             Conversion{"$100000000", 0, 10}, Conversion{"-2147483648", kMin, 0},
                             Conversion{"$FFFFFFFF", -1, 0}, Conversion{"-$10", -16, 0},
                             Conversion{"+0", 0, 0}, Conversion{std::string(254, ' ') + "5", 5, 0}),
                         testing_support::CaseName());

TEST(TextIoFile, LargerThanTheBufferReadsEveryByteInOrder) {
  // 3000 lines of varying length, CR LF and LF alone, about 40 kB; every
  // kind of line end falls on some buffer boundary.
  std::string bytes;
  std::vector<std::string> lines;
  for (int i = 0; i < 3000; ++i) {
    std::string line = std::to_string(i) + std::string(static_cast<std::size_t>(i % 17), 'Q');
    lines.push_back(line);
    bytes += line + "\r\n";
  }
  for (std::size_t delivery : {std::size_t{1} << 20, std::size_t{4095}, std::size_t{1}}) {
    Bench bench(bytes, std::nullopt, delivery, std::nullopt);
    for (const std::string& line : lines) {
      ASSERT_EQ(bench.io.ReadString(bench.file, 255), line);
      bench.io.SkipLine(bench.file);
    }
    EXPECT_TRUE(bench.io.AtFileEnd(bench.file));
    EXPECT_EQ(bench.io.TakeIoStatus(), 0);

    std::size_t count = 0;
    Bench chars(bytes, std::nullopt, delivery, std::nullopt);
    while (!chars.io.AtFileEnd(chars.file)) {
      ASSERT_EQ(chars.io.ReadChar(chars.file), static_cast<unsigned char>(bytes[count]));
      ++count;
    }
    EXPECT_EQ(count, bytes.size());
    EXPECT_EQ(chars.io.ReadChar(chars.file), 26);
  }
}

// The file arrives in reads of 128 KiB: a megabyte in eight.
TEST(TextIoFile, ReadsAMegabyteInEightReads) {
  MemoryFiles files;
  files.Add("f", std::string(std::size_t{1} << 20, 'A'));
  MemoryOutput output;
  TextIo io(files, output);
  TextReader file;
  io.OpenForReading(file, "f");
  io.SkipLine(file);
  EXPECT_TRUE(io.AtFileEnd(file));
  EXPECT_EQ(io.TakeIoStatus(), 0);
  EXPECT_EQ(files.read_count("f"), 8);
}

// The line after each byte read: a CR that the rule puts before an LF
// ends its line as soon as it is read, as a CR of the file does.
TEST(TextIoFile, LineCountsTheRulesCrOnceRead) {
  for (platform::LineEnds rule : {platform::LineEnds::kDos, platform::LineEnds::kKeep}) {
    MemoryFiles files;
    files.Add("f", rule == platform::LineEnds::kDos ? "1\n\n2" : "1\r\n\r\n2");
    MemoryOutput output;
    TextIo io(files, output, rule);
    TextReader file;
    file.CountLines();
    io.OpenForReading(file, "f");
    std::string trace = std::to_string(file.Line());
    for (int i = 0; i < 6; ++i) {
      const unsigned char c = io.ReadChar(file);
      trace += " " + std::to_string(c) + ":" + std::to_string(file.Line());
    }
    EXPECT_EQ(trace, "1 49:1 13:2 10:2 13:3 10:3 50:3");
    EXPECT_EQ(io.TakeIoStatus(), 0);
  }
}

TEST(TextIoFile, SplitsAtTheBufferBoundary) {
  // A CR at the last byte of the first buffer and its LF at the first byte
  // of the second; then a token across the end of the second buffer.
  const std::size_t buffer = platform::kReadBufferSize;
  std::string bytes = std::string(buffer - 1, 'A') + "\r\n" + std::string(buffer - 3, ' ');
  ASSERT_EQ(bytes.size(), 2 * buffer - 2);
  bytes += "-1234 " + std::string(10, 'B') + "\r\n";
  Bench bench(bytes, std::nullopt, 1 << 20, std::nullopt);
  EXPECT_EQ(bench.Run("l i s255 l F t"), "- -1234 ' BBBBBBBBBB' - T 0");
}

TEST(TextIoFile, ReadFailureInALaterBufferResumesThere) {
  const std::string bytes = std::string(10000, 'A') + "\r\n7";
  Bench bench(bytes, 9000, 1 << 20, std::nullopt);
  EXPECT_EQ(bench.io.ReadString(bench.file, 255).size(), 255u);
  bench.io.SkipLine(bench.file);
  EXPECT_EQ(bench.io.TakeIoStatus(), EIO);
  EXPECT_EQ(bench.Run("s255 l i t"), "'" + std::string(255, 'A') + "' - 7 0");
}

TEST(TextIoFile, ReadingAClosedReaderGives104) {
  MemoryFiles files;
  MemoryOutput output;
  TextIo io(files, output);
  TextReader file;
  EXPECT_EQ(io.ReadChar(file), 26);
  EXPECT_EQ(io.TakeIoStatus(), platform::kNotOpenForReading);
  for (int op = 0; op < 5; ++op) {
    switch (op) {
      case 0:
        EXPECT_EQ(io.ReadString(file, 50), "");
        break;
      case 1:
        io.SkipLine(file);
        break;
      case 2:
        EXPECT_EQ(io.ReadInteger(file), 0);
        break;
      case 3:
        EXPECT_TRUE(io.AtLineEnd(file));
        break;
      case 4:
        EXPECT_TRUE(io.AtFileEnd(file));
        break;
    }
    EXPECT_EQ(io.TakeIoStatus(), 104) << op;
  }
  io.CloseFile(file);
  EXPECT_EQ(io.TakeIoStatus(), platform::kNotOpen);
  EXPECT_EQ(io.TakeIoStatus(), 0);
}

TEST(TextIoFile, OpenAndCloseRunWhileACodeIsPending) {
  MemoryFiles files;
  files.Add("f", "AB");
  MemoryOutput output;
  TextIo io(files, output);
  TextReader closed;
  TextReader file;

  io.ReadChar(closed);  // 104 pending
  io.OpenForReading(file, "f");
  EXPECT_EQ(files.open_count("f"), 1);
  EXPECT_EQ(io.TakeIoStatus(), 104);  // a success leaves the pending code
  EXPECT_EQ(io.ReadChar(file), 'A');

  io.ReadChar(closed);
  io.CloseFile(file);
  EXPECT_EQ(files.close_count("f"), 1);
  EXPECT_EQ(io.TakeIoStatus(), 104);
  EXPECT_EQ(io.ReadChar(file), 26);
  EXPECT_EQ(io.TakeIoStatus(), 104);  // closed now

  io.ReadChar(closed);
  io.OpenForReading(file, "missing");  // a failure replaces the code
  EXPECT_EQ(io.TakeIoStatus(), ENOENT);
  EXPECT_EQ(io.ReadChar(file), 26);
  EXPECT_EQ(io.TakeIoStatus(), 104);
}

TEST(TextIoFile, AFailedCloseStoresItsCodeAndClosesTheReader) {
  MemoryFiles files;
  files.Add("f", "AB");
  files.FailClose("f");
  MemoryOutput output;
  TextIo io(files, output);
  TextReader file;
  io.OpenForReading(file, "f");
  io.CloseFile(file);
  EXPECT_EQ(files.close_count("f"), 1);
  EXPECT_EQ(io.TakeIoStatus(), EIO);
  EXPECT_EQ(io.ReadChar(file), 26);
  EXPECT_EQ(io.TakeIoStatus(), platform::kNotOpenForReading);
}

TEST(TextIoFile, OpeningAnOpenReaderClosesItAndStartsAtTheFirstByte) {
  MemoryFiles files;
  files.Add("f", "AB");
  files.Add("g", "CD");
  MemoryOutput output;
  TextIo io(files, output);
  TextReader file;
  io.OpenForReading(file, "f");
  EXPECT_EQ(io.ReadChar(file), 'A');
  io.OpenForReading(file, "g");
  EXPECT_EQ(io.TakeIoStatus(), 0);
  EXPECT_EQ(files.close_count("f"), 1);
  EXPECT_EQ(io.ReadChar(file), 'C');
}

TEST(TextIoFile, KeepsTheFirst79CharactersOfTheName) {
  const std::string name79(79, 'n');
  MemoryFiles files;
  files.Add(name79, "X");
  MemoryOutput output;
  TextIo io(files, output);
  TextReader file;
  io.OpenForReading(file, name79 + "extra");
  EXPECT_EQ(io.TakeIoStatus(), 0);
  EXPECT_EQ(file.KeptName(), name79);
  EXPECT_EQ(io.ReadChar(file), 'X');
}

TEST(TextIoOutput, WritesTextIntegersAndCrLf) {
  MemoryFiles files;
  MemoryOutput output;
  TextIo io(files, output);
  io.WriteText("");
  io.WriteText("a b\t");
  for (std::int32_t value : {0, 7, -1, kMax, kMin}) {
    io.WriteInteger(value);
    io.WriteText("|");
  }
  io.EndOutputLine();
  io.WriteLine("x");
  EXPECT_EQ(output.text(), "a b\t0|7|-1|2147483647|-2147483648|\r\nx\r\n");
  EXPECT_EQ(io.TakeIoStatus(), 0);
}

TEST(TextIoOutput, AFailingWriteStoresItsCodeAndLaterTextIsLost) {
  MemoryFiles files;
  MemoryOutput output(4, EPIPE);
  TextIo io(files, output);
  io.WriteLine("ab");  // 4 bytes: fits
  io.WriteInteger(-123);
  io.WriteLine("lost");
  EXPECT_EQ(io.TakeIoStatus(), EPIPE);
  EXPECT_EQ(output.text(), "ab\r\n");
}

}  // namespace
