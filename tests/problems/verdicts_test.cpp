// The packages' own validator, run as the judges run it, on the answer
// files, on every submission's output, on the output forms the statements
// promise or refuse, and on the answers of the 2025-09 package's
// data/valid_output and data/invalid_output.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/problems/package.h"
#include "tests/support/case_name.h"

namespace problems_test {
namespace {

using testing_support::PrintTo;

fs::path Validator(const std::string& task) {
  return ValidatorDir(PackageDir(task), task);
}

// Test inputs as an organiser on Linux writes them: LF line ends and no
// CR; the validator's adapter gives the checkers CR LF as it reads.
TEST(Packages, InputsHaveLfLineEnds) {
  for (const char* task : kTasks) {
    for (const fs::path& input : Inputs(task)) {
      const std::string bytes = ReadFile(input);
      EXPECT_EQ(bytes.find('\r'), std::string::npos) << task << " " << CaseName(input);
      EXPECT_TRUE(!bytes.empty() && bytes.back() == '\n') << task << " " << CaseName(input);
    }
  }
}

// A judge runs the validator on each answer file as if a contestant had
// written it; the answers have LF line ends, as judges expect.
TEST(Packages, AnswerFilesAreAcceptedAndUseLf) {
  for (const char* task : kTasks) {
    for (const fs::path& input : Inputs(task)) {
      fs::path answer = input;
      answer.replace_extension(".ans");
      const std::string bytes = ReadFile(answer);
      EXPECT_EQ(bytes.find('\r'), std::string::npos) << task << " " << CaseName(input);
      EXPECT_TRUE(!bytes.empty() && bytes.back() == '\n') << task << " " << CaseName(input);
      const Verdict verdict = Validate(Validator(task), input, bytes);
      EXPECT_EQ(verdict.exit_code, kAccepted) << task << " " << CaseName(input) << "\n"
                                              << verdict.message;
    }
  }
}

// The answers the organiser did not give are the reference tools' own,
// with LF line ends: coversolve and matchsolve read each LF input as the
// judge's adapter gives it to the checker.
TEST(Packages, AnswerFilesAreTheReferenceToolsAnswers) {
  for (const char* task : kTasks) {
    for (const fs::path& input : Inputs(task)) {
      fs::path answer = input;
      answer.replace_extension(".ans");
      if (fs::exists(fs::path(PROBLEMS_SOURCE_DIR) / task / "extra" /
                     answer.parent_path().filename() / answer.filename()))
        continue;
      std::string expected =
          OutputOf(task == std::string("lazy") ? COVERSOLVE_BINARY : MATCHSOLVE_BINARY, input);
      std::erase(expected, '\r');
      EXPECT_EQ(ReadFile(answer), expected) << task << " " << CaseName(input);
    }
  }
}

class SubmissionVerdicts : public ::testing::TestWithParam<Submission> {};

// What a judge requires of a package: an accepted submission passes every
// case; a wrong answer fails at least one and is never a judge error.
TEST_P(SubmissionVerdicts, MatchTheirFolder) {
  const Submission& s = GetParam();
  const bool accepted = std::string(s.name).starts_with("accepted/");
  int rejected = 0;
  for (const fs::path& input : Inputs(s.task)) {
    const Verdict verdict = Validate(Validator(s.task), input, OutputOf(s.binary, input));
    if (accepted || verdict.exit_code != kRejected) {
      EXPECT_EQ(verdict.exit_code, kAccepted) << CaseName(input) << "\n" << verdict.message;
    }
    rejected += verdict.exit_code == kRejected;
  }
  if (!accepted) {
    EXPECT_GT(rejected, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(All, SubmissionVerdicts, ::testing::ValuesIn(kSubmissions),
                         testing_support::CaseName());

// Each wrong answer fails for the reason it was written for.
struct Expected {
  const char* name;
  const char* task;
  const char* submission;
  const char* test_case;
  const char* message;  // the checker's line that tells why
};

class WrongAnswer : public ::testing::TestWithParam<Expected> {};

TEST_P(WrongAnswer, IsRejectedForItsFault) {
  const Expected& e = GetParam();
  const Submission* submission = nullptr;
  for (const Submission& s : kSubmissions)
    if (std::string(s.task) == e.task && std::string(s.name) == e.submission)
      submission = &s;
  ASSERT_NE(submission, nullptr);
  const fs::path input = PackageDir(e.task) / "data" / (std::string(e.test_case) + ".in");
  const Verdict verdict = Validate(Validator(e.task), input, OutputOf(submission->binary, input));
  EXPECT_EQ(verdict.exit_code, kRejected);
  EXPECT_NE(verdict.message.find(e.message), std::string::npos) << verdict.message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrongAnswer,
    ::testing::Values(
        Expected{"FirstCourseOnly", "lazy", "wrong_answer/first_course_only", "sample/1",
                 "Requirement not fullfilled!"},
        Expected{"ZeroBased", "lazy", "wrong_answer/zero_based", "secret/01-smallest",
                 "Incorrect course number!"},
        Expected{"NoCount", "lazy", "wrong_answer/no_count", "secret/02-no-courses",
                 "Integer number expected!"},
        Expected{"FewestPieces", "match", "wrong_answer/fewest_pieces",
                 "secret/11-fewest-pieces-not-shortest",
                 "The length of solution: 50\nVerifying the solution...\nSolving the "
                 "task...\nTester's solution's length: 2\n"
                 "RESULT: Solution NOT accepted!"},
        Expected{"WholeStringTooLong", "match", "wrong_answer/whole_string",
                 "secret/09-long-answer", "ERROR: String in representation does not exist!"},
        Expected{"WholeStringMissed", "match", "wrong_answer/whole_string", "sample/1",
                 "The length of solution: 0\nSolving the task...\nTester's solution's length: 3\n"
                 "RESULT: Solution NOT accepted!"}),
    testing_support::CaseName());

// The line ends the match statement allows and the ones it refuses.
struct OutputForm {
  const char* name;
  std::string output;
  int verdict;
};

// What the course statement says of an answer, on its second sample
// (three courses, two requirements).
class CoverOutputForm : public ::testing::TestWithParam<OutputForm> {};

TEST_P(CoverOutputForm, GivesItsVerdict) {
  const fs::path input = PackageDir("lazy") / "data" / "sample" / "2.in";
  ASSERT_EQ(ReadFile(input), "3 2\n1 1\n0 1\n1 0\n");
  const Verdict verdict = Validate(Validator("lazy"), input, GetParam().output);
  EXPECT_EQ(verdict.exit_code, GetParam().verdict) << verdict.message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CoverOutputForm,
    ::testing::Values(OutputForm{"Lf", "1\n1\n", kAccepted},
                      OutputForm{"CrLf", "1\r\n1\r\n", kAccepted},
                      OutputForm{"TabsAndLineEnds", "2\t2\n\n3", kAccepted},
                      // A CR alone is no line end: "2\r2\r3" reads as 223.
                      OutputForm{"CrOnly", "2\r2\r3\r", kRejected},
                      OutputForm{"NothingReadAfterTheNthNumber", "1\n1 x 7\n", kAccepted},
                      OutputForm{"ACourseNamedTwice", "2\n1 1\n", kAccepted},
                      OutputForm{"NEqualToC", "3\n1 1 1\n", kAccepted},
                      OutputForm{"NAboveC", "4\n1 1 1 1\n", kRejected},
                      OutputForm{"NAboveCWithNoCourseNumber", "4\n", kRejected}),
    testing_support::CaseName());

class MatchOutputForm : public ::testing::TestWithParam<OutputForm> {};

TEST_P(MatchOutputForm, GivesItsVerdict) {
  const fs::path input = PackageDir("match") / "data" / "sample" / "1.in";
  const Verdict verdict = Validate(Validator("match"), input, GetParam().output);
  EXPECT_EQ(verdict.exit_code, GetParam().verdict) << verdict.message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MatchOutputForm,
    ::testing::Values(OutputForm{"Lf", "3\nAB+D\nA+BD\n", kAccepted},
                      OutputForm{"CrLf", "3\r\nAB+D\r\nA+BD\r\n", kAccepted},
                      OutputForm{"NoLastLineEnd", "3\nAB+D\nA+BD", kAccepted},
                      OutputForm{"CrOnly", "3\rAB+D\rA+BD\r", kRejected},
                      OutputForm{"SpaceAfterLength", "3 \nAB+D\nA+BD\n", kRejected},
                      OutputForm{"SpacedPlus", "3\nAB + D\nA + BD\n", kRejected}),
    testing_support::CaseName());

// Each answer of data/valid_output and data/invalid_output, and the last
// line of the report it gets; the package format holds no expected message,
// so it is kept here.
struct ValidatorCase {
  const char* task;
  const char* kind;
  const char* name;
  const char* report;
};

constexpr ValidatorCase kValidatorCases[] = {
    {"lazy", "valid_output", "crlf", "Correct!"},
    {"lazy", "valid_output", "every-course", "Correct!"},
    {"lazy", "valid_output", "other-course-set", "Correct!"},
    {"lazy", "valid_output", "repeated-course", "Correct!"},
    {"lazy", "valid_output", "spaces-and-tabs", "Correct!"},
    {"lazy", "invalid_output", "no-count", "Integer number expected!"},
    {"lazy", "invalid_output", "missing-course", "Integer number expected!"},
    {"lazy", "invalid_output", "more-than-c", "Incorrect solution (N > C)"},
    {"lazy", "invalid_output", "course-zero", "Incorrect course number!"},
    {"lazy", "invalid_output", "course-above-c", "Incorrect course number!"},
    {"lazy", "invalid_output", "requirement-not-met", "Requirement not fullfilled!"},
    {"match", "valid_output", "crlf", "RESULT: Solution ACCPETED!"},
    {"match", "valid_output", "blank-lines-after", "RESULT: Solution ACCPETED!"},
    {"match", "valid_output", "other-string", "RESULT: Solution ACCPETED!"},
    {"match", "valid_output", "other-writing", "RESULT: Solution ACCPETED!"},
    {"match", "invalid_output", "wrong-length", "ERROR: Wrong length of shortest string!"},
    {"match", "invalid_output", "missing-line-break", "ERROR: Missing line break in output!"},
    {"match", "invalid_output", "cr-alone", "ERROR: Missing line break in output!"},
    {"match", "invalid_output", "wrong-character", "ERROR: Wrong character in output!"},
    {"match", "invalid_output", "lower-case", "ERROR: Wrong character in output!"},
    {"match", "invalid_output", "zero-length-string",
     "ERROR: Zero-length string in representation!"},
    {"match", "invalid_output", "no-such-string",
     "ERROR: String in representation does not exist!"},
    {"match", "invalid_output", "too-many-strings", "ERROR: Too many strings in representation!"},
    {"match", "invalid_output", "trash-at-end", "ERROR: Trash in the end of file!"},
    {"match", "invalid_output", "length-differs",
     "ERROR: Reported length of shortest string found does not match the length of "
     "representation!"},
    {"match", "invalid_output", "representations-differ", "ERROR: Representations do not match!"},
    {"match", "invalid_output", "longer-than-shortest", "Tester's solution's length: 3"},
    {"match", "invalid_output", "zero-while-common", "Tester's solution's length: 3"},
};

void PrintTo(const ValidatorCase& c, std::ostream* out) {
  *out << c.task << " " << c.kind << "/" << c.name;
}

fs::path Format2025(const std::string& task) {
  return fs::path(PACKAGES_DIR) / "2025-09" / task;
}

// The report's lines without their CR, the rule of dashes and the verdict
// line that follows an ERROR: line.
std::vector<std::string> ReportLines(const std::string& report) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : report) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r')
        line.pop_back();
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty())
    lines.push_back(line);
  return lines;
}

class ValidatorData : public ::testing::TestWithParam<ValidatorCase> {};

// Judged as BAPCtools judges them: data/valid_output with the group's
// output_validator_args.
TEST_P(ValidatorData, GetsItsVerdictAndReport) {
  const ValidatorCase& c = GetParam();
  const fs::path folder = Format2025(c.task) / "data" / c.kind;
  const bool valid = std::string(c.kind) == "valid_output";
  std::vector<std::string> flags;
  const fs::path group = folder / "test_group.yaml";
  if (valid && fs::exists(group)) {
    const std::string list = YamlValue(group, "output_validator_args");
    for (std::size_t at = list.find('"'); at != std::string::npos;) {
      const std::size_t end = list.find('"', at + 1);
      flags.push_back(list.substr(at + 1, end - at - 1));
      at = list.find('"', end + 1);
    }
    EXPECT_FALSE(flags.empty()) << list;
  }
  const fs::path input = folder / (std::string(c.name) + ".in");
  const Verdict verdict = Validate(ValidatorDir(PackageDir(c.task), c.task), input,
                                   ReadFile(folder / (std::string(c.name) + ".out")), flags);
  EXPECT_EQ(verdict.exit_code, valid ? kAccepted : kRejected) << verdict.message;
  std::vector<std::string> lines = ReportLines(verdict.message);
  if (!valid && !lines.empty() && lines.back() == "RESULT: Solution NOT accepted!")
    lines.pop_back();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), c.report) << verdict.message;
}

INSTANTIATE_TEST_SUITE_P(Cases, ValidatorData, ::testing::ValuesIn(kValidatorCases),
                         [](const auto& info) {
                           std::string name = std::string(info.param.task) + "_" + info.param.kind +
                                              "_" + info.param.name;
                           for (char& c : name)
                             if (c == '-')
                               c = '_';
                           return name;
                         });

// Every answer in the packages has its line above, and every line its
// answer.
TEST(ValidatorData, TheTableNamesEveryAnswerOfThePackages) {
  std::set<std::string> listed, packaged;
  for (const ValidatorCase& c : kValidatorCases)
    listed.insert(std::string(c.task) + "/" + c.kind + "/" + c.name);
  for (const char* task : kTasks)
    for (const char* kind : {"valid_output", "invalid_output"})
      for (const auto& entry : fs::directory_iterator(Format2025(task) / "data" / kind))
        if (entry.path().extension() == ".out")
          packaged.insert(std::string(task) + "/" + kind + "/" + entry.path().stem().string());
  EXPECT_EQ(listed, packaged);
}

}  // namespace
}  // namespace problems_test
