// The shapes of the judges' own calls and the forms their code reads back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "judgeadapt/protocols/cms.h"
#include "judgeadapt/protocols/testlib.h"
#include "tests/judgeadapt/harness.h"
#include "tests/support/case_name.h"

namespace judgeadapt_test {
namespace {

using testing_support::PrintTo;

const std::string kCoverInput = "2 3\n1 0 1\n0 1 1\n";

// ejudge adds the correct output, the info file and the tgz directory pair
// as the problem's settings ask; none of them is ever written.
TEST_F(JudgeadaptTest, EjudgeTakesEveryShapeAndWritesNoFileItNames) {
  std::vector<std::string> files = {Write("input", kCoverInput), Write("output", "2\n1 2\n"),
                                    Write("correct", "c\n"),     Write("info", "i\n"),
                                    Write("tgzdir", "t\n"),      Write("workdir", "w\n")};
  const std::string contents[] = {kCoverInput, "2\n1 2\n", "c\n", "i\n", "t\n", "w\n"};
  for (std::size_t count = 2; count <= files.size(); ++count) {
    std::vector<std::string> args = {"ejudge", "coverchk"};
    args.insert(args.end(), files.begin(), files.begin() + static_cast<std::ptrdiff_t>(count));
    AdapterResult result = Run(args);
    EXPECT_EQ(result.exit_code, 0) << count << " files: " << result.err;
    EXPECT_EQ(result.err, "Correct!\n") << count << " files";
    EXPECT_EQ(result.out, "");
    for (std::size_t i = 0; i < files.size(); ++i)
      EXPECT_EQ(Read(files[i]), contents[i]) << count << " files, " << files[i];
  }
}

const char* const kXmlHead = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>";

struct TestlibXmlCase {
  const char* name;
  const char* appes;
  std::string output;
  int exit_code;
  std::string xml;
};

const TestlibXmlCase kTestlibXmlCases[] = {
    {"accepted", "-appes", "2\n1 2\n", 0,
     std::string(kXmlHead) + "<result outcome = \"accepted\">Correct!.</result>\n"},
    {"wrong_answer", "-appes", "1\n3\n", 1,
     std::string(kXmlHead) +
         "<result outcome = \"wrong-answer\">wrong answer: {output}, line 2, column 1 (byte 2): "
         "course number 1 of the 1 named (number 2 of the file) reads as 3, outside "
         "1..2.Incorrect course number!.</result>\n"},
    // testlib's own checkers take the flag in capitals too.
    {"upper_case_flag", "-APPES", "2\n1 2\n", 0,
     std::string(kXmlHead) + "<result outcome = \"accepted\">Correct!.</result>\n"},
};

class JudgeadaptTestlibXml : public JudgeadaptTest,
                             public ::testing::WithParamInterface<TestlibXmlCase> {};

// A Polygon-style invoker: --testset and --group around the files, -appes
// after the report file.
TEST_P(JudgeadaptTestlibXml, WritesTestlibsResultForm) {
  const TestlibXmlCase& c = GetParam();
  AdapterResult result =
      Run({"testlib", "coverchk", "--testset", "tests", Write("input", kCoverInput), "--group", "",
           Write("output", c.output), "answer", report_file(), c.appes});
  EXPECT_EQ(result.exit_code, c.exit_code) << result.err;
  std::string xml = c.xml;
  if (std::size_t mark = xml.find("{output}"); mark != std::string::npos)
    xml.replace(mark, 8, (root() / "output").string());
  EXPECT_EQ(Read(report_file()), xml);
}

INSTANTIATE_TEST_SUITE_P(Verdicts, JudgeadaptTestlibXml, ::testing::ValuesIn(kTestlibXmlCases),
                         testing_support::CaseName());

TEST(JudgeadaptMessageForms, TestlibXmlEscapesAndHidesControlBytes) {
  EXPECT_EQ(
      judgeadapt::TestlibResultXml(judgeadapt::Verdict::Kind::kWrongAnswer, "a<b>&\"c\"\tz\n"),
      std::string(kXmlHead) +
          "<result outcome = \"wrong-answer\">a&lt;b&gt;&amp;&quot;c&quot;.z.</result>\n");
  EXPECT_EQ(judgeadapt::TestlibResultXml(judgeadapt::Verdict::Kind::kJudgeError, "x"),
            std::string(kXmlHead) + "<result outcome = \"fail\">x</result>\n");
}

// CMS shows contestants the first line of standard error and admins the
// ADMIN_MESSAGE lines after it; a control byte or bad UTF-8 there would
// fail the whole evaluation.
TEST(JudgeadaptMessageForms, CmsAdminLinesCarryOnlyWhatCmsAccepts) {
  EXPECT_EQ(judgeadapt::CmsAdminLines("a\n\nb\tc\001\377 50%\nlast"),
            "ADMIN_MESSAGE: a\nADMIN_MESSAGE: b\tc?? 50%\nADMIN_MESSAGE: last\n");
  EXPECT_EQ(judgeadapt::CmsAdminLines(""), "");
}

TEST_F(JudgeadaptTest, CmsTakesTheTaskTypeWordAfterTheFiles) {
  for (const char* word : {"batch", "outputonly"}) {
    AdapterResult result = Run({"cms", "coverchk", Write("input", kCoverInput),
                                Write("correct", "c\n"), Write("output", "1\n1\n"), word});
    EXPECT_EQ(result.exit_code, 0) << word << ": " << result.err;
    EXPECT_EQ(result.out, "0.0\n") << word;
    EXPECT_EQ(result.err,
              "translate:wrong\nADMIN_MESSAGE: wrong answer: " + (root() / "output").string() +
                  ", line 1, column 1 (byte 0): requirement 2 of 3 is met by none of the 1 "
                  "courses named; courses meeting it: 2\nADMIN_MESSAGE: Requirement not "
                  "fullfilled!\n")
        << word;
  }
}

}  // namespace
}  // namespace judgeadapt_test
