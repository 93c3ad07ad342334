// What the checker finds in its directory, and what the judge gets back.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "tests/judgeadapt/harness.h"

namespace judgeadapt_test {
namespace {

// Records the checker's surroundings into @/seen, then accepts.
const char* kRecorder = R"(seen=@/seen
mkdir "$seen"
pwd > "$seen/pwd"
stat -c %a . > "$seen/mode"
readlink /proc/$$/fd/0 > "$seen/stdin"
readlink /proc/$$/fd/2 > "$seen/stderr"
echo $# > "$seen/argc"
LC_ALL=C ls -A > "$seen/entries"
for f in *; do
  stat -c %h "$f" >> "$seen/links"
  if [ -L "$f" ]; then echo "$f" >> "$seen/symlinks"; fi
  cat "$f" > "$seen/$f"
done
cut -d' ' -f5 /proc/$$/stat > "$seen/group"
echo $$ > "$seen/pid"
)";

TEST_F(JudgeadaptTest, GivesTheCheckerAPrivateDirectoryWithCopiedFiles) {
  std::string checker = FakeChecker("coverchk", std::string(kRecorder) + "exit 1");
  AdapterResult result = RunUnder("testlib", checker, "input\n", "output\n");
  ASSERT_EQ(result.exit_code, 0) << result.err;
  fs::path seen = root() / "seen";
  EXPECT_TRUE(Read(seen / "pwd").starts_with((tmp() / "judgeadapt-").string()));
  EXPECT_EQ(Read(seen / "mode"), "700\n");
  EXPECT_EQ(Read(seen / "stdin"), "/dev/null\n");
  EXPECT_EQ(Read(seen / "stderr"), "/dev/null\n");
  EXPECT_EQ(Read(seen / "argc"), "0\n");
  EXPECT_EQ(Read(seen / "entries"), "lazy.in\nlazy.out\n");
  EXPECT_EQ(Read(seen / "links"), "1\n1\n");
  EXPECT_FALSE(fs::exists(seen / "symlinks"));
  EXPECT_EQ(Read(seen / "group"), Read(seen / "pid"));
  EXPECT_EQ(Read(seen / "lazy.in"), "input\r\n");
  EXPECT_EQ(Read(seen / "lazy.out"), "output\r\n");
}

TEST_F(JudgeadaptTest, NamesTheMatchFilesAsMatchchkAsksForThem) {
  std::string checker = FakeChecker(
      "matchchk", std::string(kRecorder) + R"(printf 'RESULT: Solution ACCPETED!\r\n')");
  AdapterResult result = RunUnder("kattis", checker, "input\n", "output\n");
  ASSERT_EQ(result.exit_code, 42) << result.err;
  fs::path seen = root() / "seen";
  EXPECT_EQ(Read(seen / "entries"), "MATCH.OUT\nmatch.in\n");
  EXPECT_EQ(Read(seen / "match.in"), "input\r\n");
  // kattis hands over the contestant's output on standard input.
  EXPECT_EQ(Read(seen / "MATCH.OUT"), "output\r\n");
}

struct LineEndCase {
  const char* name;
  std::string bytes;
  std::string dos;  // what --line-ends dos makes of them; keep changes nothing
};

const LineEndCase kLineEndCases[] = {
    {"lf", "1\n2\n", "1\r\n2\r\n"},
    {"crlf_kept", "1\r\n2\r\n", "1\r\n2\r\n"},
    {"mixed", "a\nb\r\nc\rd\n\n", "a\r\nb\r\nc\rd\r\n\r\n"},
    {"lf_before_cr", "\n\r", "\r\n\r"},
    {"cr_cr_lf", "\r\r\n", "\r\r\n"},
    {"other_bytes", std::string("\0\x1a\xff\t \x0b\x0c", 7),
     std::string("\0\x1a\xff\t \x0b\x0c", 7)},
    {"no_final_line_end", "x\ny", "x\r\ny"},
    {"empty", "", ""},
    // A copy goes in pieces of 64 KiB: line ends on the seams.
    {"crlf_on_the_seam", std::string(65535, 'x') + "\r\ny\n",
     std::string(65535, 'x') + "\r\ny\r\n"},
    {"lf_after_the_seam", std::string(65536, 'x') + "\n", std::string(65536, 'x') + "\r\n"},
    {"lf_before_the_seam", std::string(65535, 'x') + "\n", std::string(65535, 'x') + "\r\n"},
};

void PrintTo(const LineEndCase& c, std::ostream* out) {
  *out << c.name;
}

class JudgeadaptLineEnds
    : public JudgeadaptTest,
      public ::testing::WithParamInterface<std::tuple<std::string, LineEndCase>> {};

TEST_P(JudgeadaptLineEnds, ConvertsBothFilesOrKeepsThem) {
  const auto& [protocol, c] = GetParam();
  const char* copier = "cat lazy.in > @/seen.in; cat lazy.out > @/seen.out; exit 1";
  std::string checker = FakeChecker("coverchk", copier);
  // The contestant's output differs from the input, so that a mix-up shows.
  std::string output = c.bytes + "z";

  ASSERT_EQ(RunUnder(protocol, checker, c.bytes, output).exit_code, protocol == "kattis" ? 42 : 0);
  EXPECT_EQ(Read(root() / "seen.in"), c.dos);
  EXPECT_EQ(Read(root() / "seen.out"), c.dos + "z");

  ASSERT_EQ(RunUnder(protocol, checker, c.bytes, output, {"--line-ends", "keep"}).exit_code,
            protocol == "kattis" ? 42 : 0);
  EXPECT_EQ(Read(root() / "seen.in"), c.bytes);
  EXPECT_EQ(Read(root() / "seen.out"), output);
}

INSTANTIATE_TEST_SUITE_P(
    FromFilesAndStandardInput, JudgeadaptLineEnds,
    ::testing::Combine(::testing::Values(std::string("testlib"), std::string("kattis")),
                       ::testing::ValuesIn(kLineEndCases)),
    [](const auto& info) { return std::get<0>(info.param) + "_" + std::get<1>(info.param).name; });

TEST_F(JudgeadaptTest, TurnsTheReportsCrLfIntoLfAndNothingElse) {
  std::string checker = FakeChecker("coverchk", R"(printf 'a\r\nb\nc\r\r\nd\re'; exit 102)");
  AdapterResult kattis = RunUnder("kattis", checker, "in\n", "out\n");
  EXPECT_EQ(kattis.exit_code, 43);
  EXPECT_EQ(kattis.message, "a\nb\nc\r\nd\re");
  AdapterResult testlib = RunUnder("testlib", checker, "in\n", "out\n");
  EXPECT_EQ(testlib.exit_code, 1);
  EXPECT_EQ(testlib.message, "a\nb\nc\r\nd\re");
}

TEST_F(JudgeadaptTest, CutsTheReportAt64KiB) {
  // 20000 lines of "ABCDEFG" CR LF: 180000 bytes, 160000 once made LF.
  std::string checker =
      FakeChecker("coverchk", R"sh(yes "$(printf 'ABCDEFG\r')" | head -n 20000; exit 102)sh");
  std::string lines;
  for (int i = 0; i < 20000; ++i)
    lines += "ABCDEFG\n";
  for (const char* protocol : {"kattis", "ejudge"}) {
    AdapterResult result = RunUnder(protocol, checker, "in\n", "out\n");
    EXPECT_EQ(result.exit_code, std::string(protocol) == "kattis" ? 43 : 5);
    EXPECT_EQ(result.message.size(), 65536u) << protocol;
    EXPECT_TRUE(result.message == lines.substr(0, 65536)) << protocol;
  }
}

// The verdict reads the report's real last line, not the end of the cut.
TEST_F(JudgeadaptTest, ReadsTheLastLineOfAReportLongerThanTheCut) {
  std::string checker = FakeChecker(
      "matchchk",
      R"sh(yes "$(printf 'Reading\r')" | head -n 20000; printf 'RESULT: Solution ACCPETED!\r\n')sh");
  AdapterResult result = RunUnder("kattis", checker, "in\n", "out\n");
  EXPECT_EQ(result.exit_code, 42) << result.err;
  EXPECT_EQ(result.message.size(), 65536u);
}

}  // namespace
}  // namespace judgeadapt_test
