// The organiser's own files: a good test lands in every package and a
// test added, changed, renamed or deleted shows in every package at the
// next run over the same output; a bad file of each kind stops the
// packaging with a line that names the file and the rule; the limits are
// checked and written in each judge's form; and a file the packaging did
// not write is never removed.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/problems/package.h"
#include "tests/support/case_name.h"
#include "tests/support/run_process.h"

namespace problems_test {
namespace {

using testing_support::PrintTo;

// A copy of problems/TASK to change, and a place for the packages.
class ExtraData : public ::testing::Test {
 protected:
  // Builds the copy in the scratch folder, so a test may change or break the task without touching
  // the real one. The body reads task_ and not the parameter, which has been moved from by then.
  explicit ExtraData(std::string task = "lazy") : task_(std::move(task)) {
    fs::copy(fs::path(PROBLEMS_SOURCE_DIR) / task_, source(), fs::copy_options::recursive);
    // The generated tests alone, whatever the organiser added.
    fs::remove_all(source() / "extra");
    // An empty secret/ is put back after the removal, so each test starts with the folder in place
    // and no test in it.
    fs::create_directories(source() / "extra" / "secret");
  }

  // The folder keeps the task's own name. Package() hands over this path, and the error lines that
  // the tests expect begin with it.
  fs::path source() const { return scratch_.path() / task_; }
  // Shared by all runs of Package() within one test, which is what lets a test see how a second
  // run treats the output of the first.
  fs::path out() const { return scratch_.path() / "out"; }

  // Writes `bytes` into the copy's file at `rel`, making its folders.
  void Put(const std::string& rel, const std::string& bytes) const {
    // The parents are made first because several cases write into folders the copy may not have,
    // such as extra/secrets/. For a file directly in the task's folder this changes nothing.
    fs::create_directories((source() / rel).parent_path());
    // An existing file is replaced whole, which is how a test changes an earlier input or the
    // copy's problem.yaml. The temporary stream closes here, before a run can read the file.
    std::ofstream(source() / rel, std::ios::binary) << bytes;
  }
  // Takes the bare file name, such as 99-added.in, and places it in the secret group.
  void Add(const std::string& name, const std::string& bytes) const {
    Put("extra/secret/" + name, bytes);
  }

  // Runs the packaging script over the copy and returns its result unjudged, since some tests need
  // it to succeed and others need it to fail.
  testing_support::RunResult Package() const {
    // One flag picks the checker, generator, validators and solver together, so they always belong
    // to the same task. A task other than lazy gets those of match.
    const bool cover = task_ == "lazy";
    // The real source tree, not the copy: the generator sources named below come from here, so a
    // change to the copy's generator does not reach them.
    const fs::path problems = PROBLEMS_SOURCE_DIR;
    return testing_support::RunProcess(
        PYTHON_BINARY,
        {PACKAGE_SCRIPT,
         "--task",
         task_,
         "--checker",
         cover ? "coverchk" : "matchchk",
         "--source",
         source().string(),
         "--out",
         out().string(),
         "--generator",
         cover ? COVER_GENERATOR : MATCH_GENERATOR,
         "--input-validator",
         cover ? COVER_INPUT_VALIDATOR : MATCH_INPUT_VALIDATOR,
         "--input-validator-source",
         cover ? COVER_INPUT_VALIDATOR_SOURCE : MATCH_INPUT_VALIDATOR_SOURCE,
         "--answer-validator",
         cover ? COVER_ANSWER_VALIDATOR : MATCH_ANSWER_VALIDATOR,
         "--answer-validator-source",
         cover ? COVER_ANSWER_VALIDATOR_SOURCE : MATCH_ANSWER_VALIDATOR_SOURCE,
         "--solver",
         cover ? COVERSOLVE_BINARY : MATCHSOLVE_BINARY,
         "--single-dir",
         SINGLE_DIR,
         "--one-file-dir",
         ONE_FILE_DIR,
         "--generator-source",
         (problems / task_ / "generator/generate.cpp").string(),
         "--generator-source",
         (problems / "common/case_writer.cpp").string(),
         "--generator-source",
         (problems.parent_path() / "testing/cases.cpp").string(),
         "--pandoc",
         PANDOC_BINARY},
        {.timeout_seconds = 120, .capture_stderr = true});
  }

  // The test data of every package, each test as its input's bytes, in the
  // package's order: what the folder holds, and the names its zip lists.
  struct Everywhere {
    std::map<std::string, std::vector<std::string>> inputs;  // package -> inputs
    std::map<std::string, std::size_t> zipped;               // zip -> test entries
  };
  // Reads back what the last run left on disk. The inputs are compared by their bytes because the
  // packages name the same test differently; of the zips it keeps the number of inputs they list.
  Everywhere Tests() const {
    // Where one package keeps its tests, in its folder and in its zip, and how an input is told
    // from an answer by its extension.
    struct Folders {
      const char* package;
      std::vector<std::string> folders;
      const char* extension;  // of a test's input
      const char* zip;
      const char* zipped;  // the folder of the tests in the zip
    };
    // Kattis has two folders, read samples first and then secret. Polygon's inputs have no
    // extension, so the empty string there selects the names without one.
    const Folders all[] = {
        {"kattis", {task_ + "/data/sample", task_ + "/data/secret"}, ".in", ".zip", "data/"},
        {"cms", {"cms/" + task_ + "/input"}, ".txt", "-cms.zip", "input/"},
        {"polygon", {"polygon/" + task_ + "/tests"}, "", "-polygon.zip", "tests/"},
        {"ejudge", {"ejudge/" + task_ + "/tests"}, ".dat", "-ejudge.zip", "tests/"}};
    Everywhere found;
    for (const Folders& f : all) {
      std::vector<std::string>& inputs = found.inputs[f.package];
      for (const std::string& folder : f.folders) {
        // By number where the names are numbered (CMS's input10 after input9).
        std::vector<std::pair<std::string, fs::path>> files;
        // A folder that does not exist makes the iterator throw, so a package that was not written
        // fails the test instead of counting as empty.
        for (const auto& entry : fs::directory_iterator(out() / folder)) {
          if (entry.path().extension() != f.extension)
            continue;
          std::string key = entry.path().stem().string();
          // CMS numbers are padded to eight digits so that text order is number order: input9
          // becomes 00000009 and input10 becomes 00000010, where the bare names would sort the
          // other way round. This needs numbers of at most eight digits.
          const std::size_t digits = key.find_first_of("0123456789");
          if (f.package == std::string("cms") && digits != std::string::npos)
            key = std::string(8 - (key.size() - digits), '0') + key.substr(digits);
          files.emplace_back(key, entry.path());
        }
        // The directory walk gives no fixed order. Sorting within each folder, before the next
        // folder is read, keeps the samples ahead of the secret tests.
        std::sort(files.begin(), files.end());
        for (const auto& [key, path] : files)
          inputs.push_back(ReadFile(path));
      }
      // The count starts at zero on first access, and each entry that is an input in the tests'
      // folder adds one; answers have another extension and add nothing.
      std::size_t& zipped = found.zipped[task_ + f.zip];
      for (const ZipEntry& entry : ZipEntries(out() / (task_ + f.zip)))
        zipped +=
            entry.name.starts_with(f.zipped) && fs::path(entry.name).extension() == f.extension;
    }
    return found;
  }

  std::string task_;

 private:
  ScratchDir scratch_;
};

// The test comes without an answer file, so the .ans found in the package has to be the solver's.
TEST_F(ExtraData, AGoodTestLandsInEveryPackageWithTheSolversAnswer) {
  Add("99-organiser.in", "2 2\n1 0\n1 1\n");
  const testing_support::RunResult run = Package();
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_EQ(ReadFile(out() / "lazy/data/secret/99-organiser.in"), "2 2\n1 0\n1 1\n");
  EXPECT_EQ(ReadFile(out() / "lazy/data/secret/99-organiser.ans"), "2\n1 2\n");
  // The prefix 99- sorts after the generated names, so the added test is expected last in each
  // package.
  for (const auto& [package, inputs] : Tests().inputs)
    EXPECT_EQ(inputs.back(), "2 2\n1 0\n1 1\n") << package;
}

// The same output folder, run after run, as a build tree keeps it: each
// change of the organiser's tests shows in every package and its zip.
TEST_F(ExtraData, EveryPackageFollowsATestAddedChangedRenamedAndDeleted) {
  // A run with no added test gives the baseline, to which the last step has to return exactly.
  ASSERT_EQ(Package().exit_code, 0);
  const Everywhere before = Tests();
  const std::vector<std::string> generated = before.inputs.at("kattis");
  // Reads the packages anew at each call and holds all of them to one list, in contents and in
  // order. The step's name goes into the failure text, since the same checks run four times.
  auto expect_everywhere = [&](const std::vector<std::string>& inputs, const char* step) {
    const Everywhere now = Tests();
    EXPECT_EQ(now.inputs.size(), 4u) << step;
    for (const auto& [package, found] : now.inputs)
      EXPECT_EQ(found, inputs) << package << " " << step;
    // The folders are compared by bytes, the zips by count: a stale or forgotten entry shows as a
    // number that differs.
    for (const auto& [zip, count] : now.zipped)
      EXPECT_EQ(count, inputs.size()) << zip << " " << step;
    // CMS is told the number of tests in a file of its own, which has to move along with the
    // folder.
    EXPECT_EQ(YamlValue(out() / "cms/lazy/task.yaml", "n_input"), std::to_string(inputs.size()))
        << step;
  };
  // The expected list, changed in step with the organiser's folder. The added input goes to the
  // back because its name sorts last.
  std::vector<std::string> with = generated;
  with.push_back("1 1\n1\n");
  Add("99-added.in", "1 1\n1\n");
  ASSERT_EQ(Package().exit_code, 0);
  expect_everywhere(with, "added");
  EXPECT_TRUE(fs::exists(out() / "lazy/data/secret/99-added.ans"));

  // Same name, other bytes: the number of tests stays, so what shows the change is the contents.
  // Just course 2 meets the one requirement now, so the answer must be worked out again and
  // becomes "1\n2\n".
  with.back() = "2 1\n0\n1\n";
  Add("99-added.in", "2 1\n0\n1\n");
  ASSERT_EQ(Package().exit_code, 0);
  expect_everywhere(with, "changed");
  EXPECT_EQ(ReadFile(out() / "lazy/data/secret/99-added.ans"), "1\n2\n");

  // A rename leaves the list of inputs as it was, so the check above cannot tell it from no
  // change. The names in the Kattis folder are looked at for that reason, the old answer included.
  fs::rename(source() / "extra/secret/99-added.in", source() / "extra/secret/99-renamed.in");
  ASSERT_EQ(Package().exit_code, 0);
  expect_everywhere(with, "renamed");
  EXPECT_FALSE(fs::exists(out() / "lazy/data/secret/99-added.in"));
  EXPECT_FALSE(fs::exists(out() / "lazy/data/secret/99-added.ans"));
  EXPECT_TRUE(fs::exists(out() / "lazy/data/secret/99-renamed.ans"));

  // With the organiser's file gone, the packages must equal the baseline again, with nothing of
  // the renamed test left.
  fs::remove(source() / "extra/secret/99-renamed.in");
  ASSERT_EQ(Package().exit_code, 0);
  expect_everywhere(generated, "deleted");
  EXPECT_FALSE(fs::exists(out() / "lazy/data/secret/99-renamed.in"));
}

// The input's second row is 1 1, so course 2 meets both requirements and naming it twice is a
// valid answer. As the solver would write other bytes, the .ans in the package tells whose answer
// was kept.
TEST_F(ExtraData, AnAnswerGivenIsKeptWhenTheValidatorTakesIt) {
  Add("99-given.in", "2 2\n1 0\n1 1\n");
  // Not coversolve's "2\n1 2\n", and a course named twice.
  Add("99-given.ans", "2\n2 2\n");
  const testing_support::RunResult run = Package();
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_EQ(ReadFile(out() / "lazy/data/secret/99-given.ans"), "2\n2 2\n");
  // bt generate copies it from generators/, as it is.
  const fs::path generators = out() / "2025-09/lazy/generators";
  EXPECT_EQ(ReadFile(generators / "extra/secret/99-given.in"), "2 2\n1 0\n1 1\n");
  EXPECT_EQ(ReadFile(generators / "extra/secret/99-given.ans"), "2\n2 2\n");
  const std::string yaml = ReadFile(generators / "generators.yaml");
  // The entry names the test without an extension, so one line stands for the .in and the .ans
  // checked above.
  EXPECT_NE(yaml.find("      \"99-given\":\n        copy: extra/secret/99-given\n"),
            std::string::npos)
      << yaml;
}

// One way to get a file wrong. The files are all put in place before a single run, and the one
// named in the error need not be the last written, or a file at all: it may be a folder.
struct BadFile {
  const char* name;
  std::vector<std::pair<std::string, std::string>> files;  // under the task's folder
  std::string says;                                        // after "FILE: "
  std::string file;                                        // the one named
};

// Has to stand above the table: both are built at run time, in the order they are defined, and the
// table copies this text.
const std::string kNameRule =
    "not a test file: a test file is NAME.in or NAME.ans, NAME of letters, digits, '_', '.' and "
    "'-' that begins with a letter or a digit";

// Each case breaks one rule. For example, x.out names course 1 alone, which leaves requirement 2
// unmet, so the validator gives 43 where valid_output/ needs 42; y.out names both courses and
// gives 42 where 43 is needed. A limit of 1.0005 s is 1000.5 ms, not a whole number. Where a
// folder is at fault, the folder is named and not the file in it.
const BadFile kBadFiles[] = {
    {"valid_output_the_validator_rejects",
     {{"valid_output/x.in", "2 2\n1 0\n0 1\n"},
      {"valid_output/x.ans", "2\n1 2\n"},
      {"valid_output/x.out", "1\n1\n"}},
     "the validator gives exit 43, not 42, which valid_output/ stands for",
     "valid_output/x.out"},
    {"invalid_output_the_validator_accepts",
     {{"invalid_output/y.in", "2 2\n1 0\n0 1\n"},
      {"invalid_output/y.ans", "2\n1 2\n"},
      {"invalid_output/y.out", "2\n2 1\n"}},
     "the validator gives exit 42, not 43, which invalid_output/ stands for",
     "invalid_output/y.out"},
    {"validator_answer_without_its_input",
     {{"valid_output/z.out", "1\n1\n"}},
     "z.in is not beside it",
     "valid_output/z.out"},
    {"input_the_validator_refuses",
     {{"extra/secret/99-bad.in", "2 2\n1 0\n1 2\n"}},
     "the input validator refuses it: line 3 column 3: a value of 2, the values are 0 or 1",
     "extra/secret/99-bad.in"},
    {"answer_the_validator_rejects",
     {{"extra/secret/99-wrong.in", "2 2\n1 0\n0 1\n"}, {"extra/secret/99-wrong.ans", "1\n1\n"}},
     "the validator does not accept it (exit 43):\n"
     "  wrong answer: standard input, line 1, column 1 (byte 0): requirement 2 of 2 is met by "
     "none of the 1 courses named; courses meeting it: 2\n"
     "  Requirement not fullfilled!\n",
     "extra/secret/99-wrong.ans"},
    {"answer_naming_more_courses_than_there_are",
     {{"extra/secret/99-many.in", "1 1\n1\n"}, {"extra/secret/99-many.ans", "2\n1 1\n"}},
     "the validator does not accept it (exit 43):\n"
     "  wrong answer: standard input, line 1, column 1 (byte 0): N, the number of courses "
     "named, reads as 2, more than the 1 courses of the task (N > C)\n"
     "  Incorrect solution (N > C)\n",
     "extra/secret/99-many.ans"},
    // The checker takes it, but the jury's answers are in the solver's form.
    {"answer_out_of_the_solvers_form",
     {{"extra/secret/99-lines.in", "2 2\n1 0\n0 1\n"}, {"extra/secret/99-lines.ans", "2\n1\n2\n"}},
     "the answer validator refuses it: line 2 column 2: the line ends after 1 value, the second "
     "line holds the N = 2 course numbers",
     "extra/secret/99-lines.ans"},
    {"name_that_is_no_test_file",
     {{"extra/secret/notes.txt", "x\n"}},
     kNameRule,
     "extra/secret/notes.txt"},
    {"name_that_begins_with_a_dash",
     {{"extra/secret/-1.in", "1 1\n1\n"}},
     kNameRule,
     "extra/secret/-1.in"},
    {"folder_inside_a_group",
     {{"extra/secret/more/1.in", "1 1\n1\n"}},
     kNameRule,
     "extra/secret/more"},
    {"misspelt_group",
     {{"extra/secrets/99-lost.in", "1 1\n1\n"}},
     "misplaced: extra/ holds the folders sample/ and secret/ alone",
     "extra/secrets"},
    {"answer_without_its_input",
     {{"extra/sample/3.ans", "1\n1\n"}},
     "an answer without its input: 3.in is not beside it",
     "extra/sample/3.ans"},
    {"file_a_task_does_not_hold",
     {{"problem.yml", "name: x\n"}},
     "not a file of a task: a task's folder holds answer_validators, extra, facts.yaml, "
     "generator, input_validators, invalid_output, problem.yaml, statement.md, submissions, "
     "timelimit, valid_output",
     "problem.yml"},
    {"name_of_a_generated_test",
     {{"extra/secret/01-smallest.in", "1 1\n1\n"}},
     "a generated test has this name already",
     "extra/secret/01-smallest.in"},
    {"time_limit_not_a_number",
     {{"timelimit", "abc\n"}},
     "the time limit 'abc' is not a positive number of seconds (digits, with a '.' and more "
     "digits for a fraction)",
     "timelimit"},
    {"time_limit_zero",
     {{"timelimit", "0\n"}},
     "the time limit '0' is not a positive number of seconds (digits, with a '.' and more "
     "digits for a fraction)",
     "timelimit"},
    {"time_limit_finer_than_milliseconds",
     {{"timelimit", "1.0005\n"}},
     "the time limit 1.0005 s is not a whole number of milliseconds, which ejudge's "
     "time_limit_millis needs",
     "timelimit"},
    {"memory_not_a_number",
     {{"problem.yaml", "name: Lazy student\nlimits:\n  memory: lots\n"}},
     "limits: memory 'lots' is not a positive whole number of MiB",
     "problem.yaml"},
    {"memory_a_fraction",
     {{"problem.yaml", "name: Lazy student\nlimits:\n  memory: 1.5\n"}},
     "limits: memory 1.5 is not a positive whole number of MiB",
     "problem.yaml"},
    {"problem_yaml_not_yaml",
     {{"problem.yaml", "name: [Lazy\n"}},
     "cannot be read as YAML",
     "problem.yaml"},
};

// Takes the copy and Package() from ExtraData, always for lazy, and just the parameter from the
// interface. TestWithParam would bring in a second Test base.
class ExtraBadFile : public ExtraData, public ::testing::WithParamInterface<BadFile> {};

TEST_P(ExtraBadFile, StopsThePackagesNamingTheFileAndTheRule) {
  const BadFile& c = GetParam();
  // Written over the copy, so a case that gives problem.yaml or timelimit replaces the task's own.
  for (const auto& [name, bytes] : c.files)
    Put(name, bytes);
  const testing_support::RunResult run = Package();
  EXPECT_EQ(run.exit_code, 1);
  const std::string named = (source() / c.file).string() + ": " + c.says;
  // Position 0 means standard error opens with the file and the rule. What follows is left free,
  // which the YAML case needs, as its text ends before the parser's own words.
  EXPECT_EQ(run.errors.find(named), 0u) << run.errors;
  EXPECT_NE(run.errors.find("the packages of lazy are not made"), std::string::npos);
  // The output folder was new for this case, so a zip found here could have come from the failed
  // run alone.
  EXPECT_FALSE(fs::exists(out() / "lazy.zip"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExtraBadFile, ::testing::ValuesIn(kBadFiles),
                         testing_support::CaseName());

// The same fixture over the match task, whose checker writes a report of many lines.
class ExtraMatchData : public ExtraData {
 protected:
  ExtraMatchData() : ExtraData("match") {}
};

// A report of several lines keeps every one of them.
TEST_F(ExtraMatchData, ARejectedAnswerKeepsTheWholeReport) {
  // Both collections hold the one word A, so the shortest common writing has length 1. The answer
  // A+A is a common writing too, but of length 2, and is refused for its length.
  Add("99-long.in", "1\nA\n1\nA\n");
  Add("99-long.ans", "2\nA+A\nA+A\n");
  const testing_support::RunResult run = Package();
  EXPECT_EQ(run.exit_code, 1);
  // The report follows the file's name with each line indented by two spaces, so it stays apart
  // from the script's own lines. A report cut after its first line would fail the comparison.
  const std::string named = (source() / "extra/secret/99-long.ans").string() +
                            ": the validator does not accept it (exit 43):\n"
                            "  wrong answer: standard input, line 1, column 1 (byte 0): "
                            "reported 2, the optimum is 1\n"
                            "  --------------------------------------------------------\n"
                            "  Reading input file...\n"
                            "  Reading output file...\n"
                            "  The length of solution: 2\n"
                            "  Verifying the solution...\n"
                            "  Solving the task...\n"
                            "  Tester's solution's length: 1\n"
                            "  RESULT: Solution NOT accepted!\n";
  EXPECT_EQ(run.errors.find(named), 0u) << run.errors;
}

// The limits as the organiser sets them, each in its judge's own form, and
// the name as YAML reads it.
TEST_F(ExtraData, TheLimitsAndTheNameGoToEachJudgeInItsForm) {
  // A fraction on purpose: Kattis and CMS take 2.5 as written, while ejudge needs it as 2500
  // milliseconds.
  Put("timelimit", "2.5\n");
  // Quoted in YAML, with the characters that HTML, LaTeX and ejudge's
  // strings escape.
  Put("problem.yaml", "name: \"Lazy & \\\"student\\\" 100%\"\nlimits:\n  memory: 512\n");
  const testing_support::RunResult run = Package();
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_EQ(ReadFile(out() / "lazy/.timelimit"), "2.5\n");
  EXPECT_EQ(YamlValue(out() / "cms/lazy/task.yaml", "time_limit"), "2.5");
  EXPECT_EQ(YamlValue(out() / "cms/lazy/task.yaml", "memory_limit"), "512");
  // The value is compared as it stands in task.yaml, with the outer quotes and the backslashes.
  EXPECT_EQ(YamlValue(out() / "cms/lazy/task.yaml", "title"), "\"Lazy & \\\"student\\\" 100%\"");
  const std::string serve = ReadFile(out() / "ejudge/lazy/serve.cfg");
  // ejudge wants a unit after the memory and a quoted name, so the inner quotes are escaped here
  // but the & and the % are not.
  for (const char* line : {"time_limit_millis = 2500\n", "max_vm_size = 512M\n",
                           "long_name = \"Lazy & \\\"student\\\" 100%\"\n"})
    EXPECT_NE(serve.find(line), std::string::npos) << line << " in\n" << serve;
  // HTML changes the & alone, and the statement in TeX below escapes both & and %. The quotes
  // inside the name stay plain in both.
  EXPECT_NE(ReadFile(out() / "lazy/problem_statement/problem.html")
                .find("<h1>Lazy &amp; \"student\" 100%</h1>"),
            std::string::npos);
  EXPECT_TRUE(ReadFile(out() / "lazy/problem_statement/problem.en.tex")
                  .starts_with("\\problemname{Lazy \\& \"student\" 100\\%}\n"));
  EXPECT_NE(run.output.find("time limit 2.5 s, memory 512 MiB"), std::string::npos) << run.output;
}

// Two runs over one output folder, with a foreign file added and a test taken away between them.
TEST_F(ExtraData, ARunRemovesWhatTheLastWroteAndNothingElse) {
  Add("99-organiser.in", "1 1\n1\n");
  ASSERT_EQ(Package().exit_code, 0);
  // Written straight into the package's folder, where the packaging has no record of it; it has to
  // survive the next run.
  std::ofstream(out() / "lazy" / "notes.txt") << "the organiser's\n";
  fs::remove(source() / "extra" / "secret" / "99-organiser.in");
  const testing_support::RunResult run = Package();
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_FALSE(fs::exists(out() / "lazy/data/secret/99-organiser.in"));
  EXPECT_FALSE(fs::exists(out() / "lazy/data/secret/99-organiser.ans"));
  EXPECT_EQ(ReadFile(out() / "lazy" / "notes.txt"), "the organiser's\n");
  // The file stays in the folder but must not travel: the zip holds what was packaged, not
  // whatever lies beside it.
  bool zipped = false;
  for (const ZipEntry& entry : ZipEntries(out() / "lazy.zip"))
    zipped = zipped || entry.name == "notes.txt";
  EXPECT_FALSE(zipped);
}

// Where every package went, so that the organiser need not look.
TEST_F(ExtraData, SaysWhatItWroteAndWhere) {
  const testing_support::RunResult run = Package();
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  const std::vector<std::string> inputs = Tests().inputs.at("kattis");
  // Each sample is an input and an answer, two files, so half the number of entries is the number
  // of samples.
  const std::size_t samples =
      std::distance(fs::directory_iterator(out() / "lazy/data/sample"), fs::directory_iterator()) /
      2;
  // With 10 inputs of which 2 are samples this reads "10 tests (2 sample, 8 secret; 0 of them from
  // extra/)". The zero holds because the fixture empties extra/ first.
  const std::string counts =
      "lazy: " + std::to_string(inputs.size()) + " tests (" + std::to_string(samples) +
      " sample, " + std::to_string(inputs.size() - samples) + " secret; 0 of them from extra/)";
  EXPECT_NE(run.output.find(counts), std::string::npos) << counts << "\n" << run.output;
  EXPECT_NE(run.output.find("in " + out().string() + ":\n"), std::string::npos) << run.output;
  // The columns are matched with their exact spacing, up to the space after the zip's name; the
  // rest of each line is left open.
  for (const char* line : {"  Kattis, problemtools, DOMjudge  lazy/            lazy.zip ",
                           "  CMS                             cms/lazy/        lazy-cms.zip ",
                           "  Polygon, Codeforces             polygon/lazy/    lazy-polygon.zip ",
                           "  ejudge                          ejudge/lazy/     lazy-ejudge.zip "})
    EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
}

}  // namespace
}  // namespace problems_test
