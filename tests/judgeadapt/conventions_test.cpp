// The shapes of the judges' own calls and the forms their code reads back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/judgeadapt/harness.h"

namespace judgeadapt_test {
namespace {

// ejudge adds the correct output, the info file and the tgz directory pair
// as the problem's settings ask; none of them is ever written.
TEST_F(JudgeadaptTest, EjudgeTakesEveryShapeAndWritesNoFileItNames) {
  std::string checker = FakeChecker("coverchk", "echo 'Correct!'; exit 1");
  std::vector<std::string> files = {Write("input", "in\n"),  Write("output", "out\n"),
                                    Write("correct", "c\n"), Write("info", "i\n"),
                                    Write("tgzdir", "t\n"),  Write("workdir", "w\n")};
  const std::string contents[] = {"in\n", "out\n", "c\n", "i\n", "t\n", "w\n"};
  for (std::size_t count = 2; count <= files.size(); ++count) {
    std::vector<std::string> args = {"ejudge", checker};
    args.insert(args.end(), files.begin(), files.begin() + static_cast<std::ptrdiff_t>(count));
    AdapterResult result = Run(args);
    EXPECT_EQ(result.exit_code, 0) << count << " files: " << result.err;
    EXPECT_EQ(result.err, "Correct!\n") << count << " files";
    EXPECT_EQ(result.out, "");
    for (std::size_t i = 0; i < files.size(); ++i)
      EXPECT_EQ(Read(files[i]), contents[i]) << count << " files, " << files[i];
  }
}

struct TestlibXmlCase {
  const char* name;
  const char* body;
  int exit_code;
  std::string xml;
};

const char* const kXmlHead = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>";

const TestlibXmlCase kTestlibXmlCases[] = {
    {"accepted", "echo 'Correct!'; exit 1", 0,
     std::string(kXmlHead) + "<result outcome = \"accepted\">Correct!.</result>\n"},
    {"wrong_answer", R"(printf 'a<b>&"c"\tz\r\n'; exit 102)", 1,
     std::string(kXmlHead) +
         "<result outcome = \"wrong-answer\">a&lt;b&gt;&amp;&quot;c&quot;.z.</result>\n"},
    {"judge_error", "exit 103", 3,
     std::string(kXmlHead) +
         "<result outcome = \"fail\">judgeadapt: coverchk could not open the contestant's output "
         "file (exit code 103).</result>\n"},
};

void PrintTo(const TestlibXmlCase& c, std::ostream* out) {
  *out << c.name;
}

class JudgeadaptTestlibXml : public JudgeadaptTest,
                             public ::testing::WithParamInterface<TestlibXmlCase> {};

// A Polygon-style invoker: --testset and --group around the files, -appes
// after the report file.
TEST_P(JudgeadaptTestlibXml, WritesTestlibsResultForm) {
  const TestlibXmlCase& c = GetParam();
  std::string checker = FakeChecker("coverchk", c.body);
  std::string report = (root() / "report.xml").string();
  AdapterResult result = Run({"testlib", checker, "--testset", "tests", Write("input", "in\n"),
                              "--group", "", Write("output", "out\n"), "answer", report, "-appes"});
  EXPECT_EQ(result.exit_code, c.exit_code) << result.err;
  EXPECT_EQ(Read(report), c.xml);
}

INSTANTIATE_TEST_SUITE_P(Verdicts, JudgeadaptTestlibXml, ::testing::ValuesIn(kTestlibXmlCases),
                         [](const auto& info) { return std::string(info.param.name); });

// CMS shows contestants the first line of standard error and admins the
// ADMIN_MESSAGE lines after it; a control byte or bad UTF-8 there would
// fail the whole evaluation.
TEST_F(JudgeadaptTest, CmsGivesTheReportToAdminsInLinesItAccepts) {
  std::string checker =
      FakeChecker("coverchk", R"(printf 'a\r\n\r\nb\tc\001\377 50%%\r\n'; exit 102)");
  std::string input = Write("input", "in\n");
  AdapterResult result =
      Run({"cms", checker, input, Write("correct", "c\n"), Write("output", "out\n"), "batch"});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.out, "0.0\n");
  EXPECT_EQ(result.err, "translate:wrong\nADMIN_MESSAGE: a\nADMIN_MESSAGE: b\tc?? 50%\n");
}

// A sandbox that inherited a TMPDIR from outside still gets its run, in a
// private directory in its working directory.
TEST_F(JudgeadaptTest, FallsBackToTheCurrentDirectoryWhenTmpdirIsUnusable) {
  BreakTmpdir();
  std::string checker =
      FakeChecker("coverchk", "pwd > @/pwd; stat -c %a . > @/mode; echo 'Correct!'; exit 1");
  AdapterResult result = RunUnder("cms", checker, "in\n", "out\n");
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.out, "1.0\n");
  EXPECT_TRUE(Read(root() / "pwd").starts_with((home() / "judgeadapt-").string()))
      << Read(root() / "pwd");
  EXPECT_EQ(Read(root() / "mode"), "700\n");
}

}  // namespace
}  // namespace judgeadapt_test
