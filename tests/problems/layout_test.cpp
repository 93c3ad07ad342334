// What each package holds and with which modes, in its directory and in its
// zip: sources and data only, nothing a judge's import must make
// executable (CMS's checker program aside, which CMS runs itself).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/problems/package.h"
#include "tests/support/case_name.h"
#include "tests/support/run_process.h"

namespace problems_test {
namespace {

constexpr unsigned kExecutable = 0755;
constexpr unsigned kPlain = 0644;

// Gives a stem to which callers add a suffix: "lazy" with "_kattis.cpp" makes coverchk_kattis.cpp.
// Every other id gets matchchk, so a further task in kTasks needs its own case here.
std::string Checker(const std::string& task) {
  return task == "lazy" ? "coverchk" : "matchchk";
}

// Relative path -> permission bits of every regular file under `root`.
std::map<std::string, unsigned> Files(const fs::path& root) {
  std::map<std::string, unsigned> files;
  // Keys are relative so that they have the form of zip entry names: root/data/sample/1.in becomes
  // data/sample/1.in. Directories get no key, so an empty one goes uncompared. A missing root
  // makes the iterator throw, which fails the test.
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), root).string()] =
          static_cast<unsigned>(entry.status().permissions()) & 07777;
  return files;
}

// Drops the directory entries, whose names end in a slash, so the map compares directly with that
// of Files. A zip that ZipEntries cannot read gives an empty map, which then differs from the
// expected files.
std::map<std::string, unsigned> Zipped(const fs::path& zip) {
  std::map<std::string, unsigned> zipped;
  for (const ZipEntry& entry : ZipEntries(zip))
    if (!entry.name.ends_with("/"))
      zipped[entry.name] = entry.mode;
  return zipped;
}

// The name of each test case in a package's order: samples first.
std::vector<std::string> CaseNames(const std::string& task) {
  std::vector<std::string> names;
  for (const fs::path& input : Inputs(task))
    names.push_back(CaseName(input));
  // Inputs already gives path order, and the stable partition keeps it within the samples and
  // within the rest. The position in this vector is the test number in other layouts: CMS counts
  // it from 0, Polygon and ejudge from 1.
  std::stable_partition(names.begin(), names.end(),
                        [](const std::string& name) { return name.starts_with("sample/"); });
  return names;
}

fs::path DataFile(const std::string& task, const std::string& name, const char* extension) {
  return PackageDir(task) / "data" / (name + extension);
}

class Layout : public ::testing::TestWithParam<const char*> {};

// Builds the whole map of expected files and compares it with the directory and the zip, so a
// surplus file fails just as a missing one does. The contents are checked after that.
TEST_P(Layout, KattisHoldsTheSourcesTheDataAndTheValidatorSource) {
  const std::string task = GetParam();
  const fs::path source = fs::path(PROBLEMS_SOURCE_DIR) / task;
  const fs::path package = PackageDir(task);
  const std::string validator = "output_validators/" + task + "_validator/validator.cpp";
  std::map<std::string, unsigned> expected;
  // Takes the organiser's tree less the parts that stay out of this format. The modes found there
  // are ignored: a script that is executable in the source must still arrive as 0644. timelimit is
  // left out because it arrives as .timelimit, and statement.md because TeX and HTML are expected
  // in its place.
  for (const auto& [name, mode] : Files(source))
    if (!name.starts_with("generator/") && !name.starts_with("extra/") &&
        !name.starts_with("valid_output/") && !name.starts_with("invalid_output/") &&
        !name.starts_with("answer_validators/") && name != "timelimit" && name != "facts.yaml" &&
        name != "statement.md")
      expected[name] = kPlain;
  expected[".timelimit"] = kPlain;
  expected["problem_statement/problem.en.tex"] = kPlain;
  expected["problem_statement/problem.html"] = kPlain;
  expected[validator] = kPlain;
  // The cases are read from the package itself, so this loop asks for an .ans beside each .in, and
  // a file under data/ that is neither of these nor in the source tree fails.
  for (const std::string& name : CaseNames(task))
    for (const char* extension : {".in", ".ans"})
      expected["data/" + name + extension] = kPlain;
  EXPECT_EQ(Files(package), expected);
  EXPECT_EQ(Zipped(fs::path(PACKAGES_DIR) / (task + ".zip")), expected);

  for (const auto& [name, mode] : expected) {
    if (name.starts_with("submissions/") || name.starts_with("problem.yaml")) {
      EXPECT_EQ(ReadFile(package / name), ReadFile(source / name)) << name;
    }
  }
  // One source a judge compiles alone, the facts written in.
  const std::string input_validator = ReadFile(package / "input_validators/validate.cpp");
  EXPECT_EQ(input_validator.find("#include \"task_facts.h\""), std::string::npos);
  EXPECT_NE(input_validator.find("inline constexpr int "), std::string::npos);
  EXPECT_EQ(ReadFile(package / ".timelimit"), ReadFile(source / "timelimit"));
  EXPECT_EQ(ReadFile(package / validator),
            ReadFile(fs::path(SINGLE_DIR) / (Checker(task) + "_kattis.cpp")));
  const std::string html = ReadFile(package / "problem_statement/problem.html");
  EXPECT_TRUE(html.starts_with("<!DOCTYPE html>")) << html;
  EXPECT_EQ(html.find('\\'), std::string::npos) << "a LaTeX command left in the HTML";
  const std::string tex = ReadFile(package / "problem_statement/problem.en.tex");
  EXPECT_TRUE(tex.starts_with("\\problemname{")) << tex;
}

// The tests lose their names here and are numbered from 0 in the order of CaseNames. Comparing
// each numbered file with the named one catches swapped numbers, which the list of files alone
// would not show.
TEST_P(Layout, CmsTaskFollowsTheItalianLayout) {
  const std::string task = GetParam();
  const fs::path cms = fs::path(PACKAGES_DIR) / "cms" / task;
  const std::vector<std::string> names = CaseNames(task);
  std::map<std::string, unsigned> expected = {
      {"task.yaml", kPlain}, {"check/checker", kExecutable}, {"statement/statement.tex", kPlain}};
  // CMS takes a statement as a PDF, printed where a browser is installed.
  if (PDF_STATEMENT)
    expected["statement/statement.pdf"] = kPlain;
  std::string public_cases;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string n = std::to_string(i);
    expected["input/input" + n + ".txt"] = kPlain;
    expected["output/output" + n + ".txt"] = kPlain;
    EXPECT_EQ(ReadFile(cms / ("input/input" + n + ".txt")),
              ReadFile(DataFile(task, names[i], ".in")));
    EXPECT_EQ(ReadFile(cms / ("output/output" + n + ".txt")),
              ReadFile(DataFile(task, names[i], ".ans")));
    // Samples come first, so two of them give "0,1"; the comma goes before each number but the
    // first.
    if (names[i].starts_with("sample/"))
      public_cases += (public_cases.empty() ? "" : ",") + n;
  }
  for (const auto& [name, mode] : Files(PackageDir(task) / "submissions" / "accepted"))
    expected["sol/" + name] = kPlain;
  EXPECT_EQ(Files(cms), expected);
  EXPECT_EQ(Zipped(fs::path(PACKAGES_DIR) / (task + "-cms.zip")), expected);
  EXPECT_EQ(ReadFile(cms / "check/checker"),
            ReadFile(fs::path(ONE_FILE_DIR) / (Checker(task) + "_cms")));
  // The limits are the organiser's, whatever they are.
  const fs::path source = fs::path(PROBLEMS_SOURCE_DIR) / task;
  const fs::path yaml = cms / "task.yaml";
  std::string seconds = ReadFile(source / "timelimit");
  // YamlValue prints no line end, so the text must lose its own: in "2\n" the last kept character
  // is at 0 and the erase starts at 1. For blanks alone, npos + 1 wraps to 0 and everything goes.
  seconds.erase(seconds.find_last_not_of(" \n") + 1);
  // The expected texts are JSON, as YamlValue writes it: strings keep their quotes, numbers have
  // none. The time limit is compared as text, so timelimit must be written the way json.dumps
  // prints the number; "1.50" would not equal 1.5.
  for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
           {"name", "\"" + task + "\""},
           {"n_input", std::to_string(names.size())},
           {"public_testcases", "\"" + public_cases + "\""},
           {"time_limit", seconds},
           {"memory_limit", YamlValue(source / "problem.yaml", "limits.memory")},
           {"title", YamlValue(source / "problem.yaml", "name")},
           {"infile", "\"\""},
           {"outfile", "\"\""}})
    EXPECT_EQ(YamlValue(yaml, key), value) << key << " in\n" << ReadFile(yaml);
}

// Walks the cases once and checks both layouts side by side, since their tests differ just in
// numbering width and suffix. problem.xml is then read with an XML parser, while serve.cfg is
// searched as text.
TEST_P(Layout, PolygonAndEjudgeFoldersNumberTheTests) {
  const std::string task = GetParam();
  const std::vector<std::string> names = CaseNames(task);
  const fs::path polygon = fs::path(PACKAGES_DIR) / "polygon" / task;
  const fs::path ejudge = fs::path(PACKAGES_DIR) / "ejudge" / task;
  std::map<std::string, unsigned> polygon_files = {
      {"check.cpp", kPlain}, {"statement.tex", kPlain}, {"problem.xml", kPlain}};
  // No program: ejudge builds check from check.cpp.
  std::map<std::string, unsigned> ejudge_files = {{"check.cpp", kPlain}, {"serve.cfg", kPlain}};
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Index 0 becomes "01" and "001". The widths are minimums, so test 100 is "100" in both, and
    // 24 bytes hold the 20 digits of the largest 64-bit number with its terminator.
    char polygon_name[24], ejudge_name[24];
    std::snprintf(polygon_name, sizeof polygon_name, "%02zu", i + 1);
    std::snprintf(ejudge_name, sizeof ejudge_name, "%03zu", i + 1);
    const std::string in = ReadFile(DataFile(task, names[i], ".in"));
    const std::string ans = ReadFile(DataFile(task, names[i], ".ans"));
    for (const auto& [test, answer] : {std::pair{std::string("tests/") + polygon_name,
                                                 std::string("tests/") + polygon_name + ".a"}}) {
      polygon_files[test] = polygon_files[answer] = kPlain;
      EXPECT_EQ(ReadFile(polygon / test), in) << test;
      EXPECT_EQ(ReadFile(polygon / answer), ans) << answer;
    }
    const std::string dat = std::string("tests/") + ejudge_name + ".dat";
    const std::string corr = std::string("tests/") + ejudge_name + ".ans";
    ejudge_files[dat] = ejudge_files[corr] = kPlain;
    EXPECT_EQ(ReadFile(ejudge / dat), in) << dat;
    EXPECT_EQ(ReadFile(ejudge / corr), ans) << corr;
  }
  // The accepted submissions join the Polygon map alone, so a solution in the ejudge folder fails
  // its comparison.
  for (const auto& [name, mode] : Files(PackageDir(task) / "submissions" / "accepted"))
    polygon_files["solutions/" + name] = kPlain;
  EXPECT_EQ(Files(polygon), polygon_files);
  EXPECT_EQ(Zipped(fs::path(PACKAGES_DIR) / (task + "-polygon.zip")), polygon_files);
  EXPECT_EQ(Files(ejudge), ejudge_files);
  EXPECT_EQ(Zipped(fs::path(PACKAGES_DIR) / (task + "-ejudge.zip")), ejudge_files);
  EXPECT_EQ(ReadFile(polygon / "check.cpp"),
            ReadFile(fs::path(SINGLE_DIR) / (Checker(task) + "_testlib.cpp")));
  EXPECT_EQ(ReadFile(ejudge / "check.cpp"),
            ReadFile(fs::path(SINGLE_DIR) / (Checker(task) + "_ejudge.cpp")));
  // problem.xml as Polygon's import reads it: the limits in milliseconds
  // and bytes, the tests' paths and which are samples, the checker.
  static const char* const kReadXml =
      "import sys, xml.etree.ElementTree as tree\n"
      "root = tree.parse(sys.argv[1]).getroot()\n"
      "s = root.find('judging/testset')\n"
      "print(s.findtext('time-limit'), s.findtext('memory-limit'), s.findtext('test-count'),\n"
      "      s.findtext('input-path-pattern'), s.findtext('answer-path-pattern'))\n"
      "print(','.join(str(i) for i, t in enumerate(s.findall('tests/test'))"
      " if t.get('sample') == 'true'))\n"
      "print(root.find('assets/checker/source').get('path'))\n";
  // The script prints three lines: limits, count and path patterns, then the sample positions,
  // then the checker's path. An element missing from the XML prints as None or ends the script
  // early, so comparing the output covers that too.
  const testing_support::RunResult xml = testing_support::RunProcess(
      PYTHON_BINARY, {"-c", kReadXml, (polygon / "problem.xml").string()}, {});
  std::string samples;
  // Positions count from 0 because enumerate does so in the script, although the files count from
  // 1: tests/01 is position 0.
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i].starts_with("sample/"))
      samples += (samples.empty() ? "" : ",") + std::to_string(i);
  const std::string polygon_seconds = ReadFile(fs::path(PROBLEMS_SOURCE_DIR) / task / "timelimit");
  const std::string polygon_memory =
      YamlValue(fs::path(PROBLEMS_SOURCE_DIR) / task / "problem.yaml", "limits.memory");
  // stod stops at the line end, so the text needs no trimming. A limit of 1.5 becomes 1500 and a
  // memory of 256 becomes 268435456. lround matters because a decimal fraction times 1000 can land
  // just under the whole number.
  EXPECT_EQ(xml.output, std::to_string(std::lround(std::stod(polygon_seconds) * 1000)) + " " +
                            std::to_string(std::stol(polygon_memory) * 1024 * 1024) + " " +
                            std::to_string(names.size()) + " tests/%02d tests/%02d.a\n" + samples +
                            "\ncheck.cpp\n");
  const std::string serve = ReadFile(ejudge / "serve.cfg");
  // ejudge's time_limit is whole seconds; time_limit_millis takes any.
  const fs::path source = fs::path(PROBLEMS_SOURCE_DIR) / task;
  const double seconds = std::stod(ReadFile(source / "timelimit"));
  const std::string millis = std::to_string(static_cast<long>(seconds * 1000 + 0.5));
  const std::string memory = YamlValue(source / "problem.yaml", "limits.memory");
  // Each text ends with its line end, which pins the value: without it a limit of 200 would also
  // be found in a line that says 2000. long_name keeps the JSON quotes that YamlValue prints.
  for (const std::string& line :
       {std::string("[problem]\n"), std::string("use_corr = 1\n"),
        std::string("check_cmd = \"check\"\n"), "time_limit_millis = " + millis + "\n",
        "max_vm_size = " + memory + "M\n",
        "long_name = " + YamlValue(source / "problem.yaml", "name") + "\n"})
    EXPECT_NE(serve.find(line), std::string::npos) << line << " in\n" << serve;
}

// The same sources, data and statement as the legacy package, in the
// 2025-09 layout, with the answers that test the validator.
TEST_P(Layout, Format2025HoldsWhatTheLegacyPackageHolds) {
  const std::string task = GetParam();
  const fs::path source = fs::path(PROBLEMS_SOURCE_DIR) / task;
  const fs::path legacy = PackageDir(task);
  const fs::path package = fs::path(PACKAGES_DIR) / "2025-09" / task;
  std::map<std::string, unsigned> expected;
  for (const auto& [name, mode] : Files(legacy))
    if (name.starts_with("data/") || name.starts_with("input_validators/") ||
        name.starts_with("submissions/"))
      expected[name] = kPlain;
  for (const char* kind : {"valid_output", "invalid_output"})
    for (const auto& [name, mode] : Files(source / kind))
      expected[std::string("data/") + kind + "/" + name] = kPlain;
  expected["problem.yaml"] = kPlain;
  expected["statement/problem.en.tex"] = kPlain;
  expected["output_validator/validator.cpp"] = kPlain;
  // The legacy format has no answer validators.
  expected["answer_validators/validate.cpp"] = kPlain;
  // YamlValue gives an empty text when the key is missing. No test_group.yaml is expected then,
  // and finding one fails the comparison.
  const bool told = !YamlValue(source / "problem.yaml", "validator_flags").empty();
  if (told)
    expected["data/valid_output/test_group.yaml"] = kPlain;
  // What bt generate remakes data/ from (generators_test.py runs it): the
  // yaml, the organiser's answers that test the validator, and the
  // generator's sources side by side, its own and those it includes.
  expected["generators/generators.yaml"] = kPlain;
  for (const char* kind : {"valid_output", "invalid_output"})
    for (const auto& [name, mode] : Files(source / kind))
      expected[std::string("generators/") + kind + "/" + name] = kPlain;
  for (const char* name : {"generate.cpp", "case_writer.cpp", "case_writer.h", "task_facts.h"})
    expected[std::string("generators/generate/") + name] = kPlain;
  // The four files above are required, while further sources and headers are taken from the
  // package as found. A file of another kind in this directory still fails.
  for (const auto& [name, mode] : Files(package / "generators/generate"))
    if (name.ends_with(".h") || name.ends_with(".cpp"))
      expected["generators/generate/" + name] = kPlain;
  EXPECT_EQ(Files(package), expected);
  EXPECT_EQ(Zipped(fs::path(PACKAGES_DIR) / (task + "-2025-09.zip")), expected);
  // Traces files back to where they came from: the test answers to the organiser's tree, the rest
  // to the legacy package when it has the same path. problem.yaml is left out because the two
  // formats place their keys differently.
  for (const auto& [name, mode] : expected) {
    if (name.starts_with("data/valid_output/") || name.starts_with("data/invalid_output/")) {
      if (!name.ends_with(".yaml")) {
        // Cutting 5 characters removes "data/", so data/valid_output/crlf.out is compared with
        // valid_output/crlf.out in the source.
        EXPECT_EQ(ReadFile(package / name), ReadFile(source / name.substr(5))) << name;
      }
    } else if (name.starts_with("generators/valid_output/") ||
               name.starts_with("generators/invalid_output/")) {
      EXPECT_EQ(ReadFile(package / name), ReadFile(source / name.substr(11))) << name;
    } else if (name != "problem.yaml" && fs::exists(legacy / name)) {
      EXPECT_EQ(ReadFile(package / name), ReadFile(legacy / name)) << name;
    }
  }
  EXPECT_EQ(ReadFile(package / "output_validator/validator.cpp"),
            ReadFile(legacy / "output_validators" / (task + "_validator") / "validator.cpp"));
  EXPECT_EQ(ReadFile(package / "statement/problem.en.tex"),
            ReadFile(legacy / "problem_statement/problem.en.tex"));
  // One source a judge compiles alone, as the input validator is.
  const std::string answer_validator = ReadFile(package / "answer_validators/validate.cpp");
  EXPECT_TRUE(answer_validator.starts_with("// validate.cpp: the answer validator of problem " +
                                           task + ","));
  EXPECT_EQ(answer_validator.find("#include \"task_facts.h\""), std::string::npos);
  EXPECT_NE(answer_validator.find("constraints_file"), std::string::npos)
      << "BAPCtools collects bounds only from a validator whose source names the option";

  // The legacy keys in their 2025-09 places, the limits the organiser's.
  const fs::path yaml = package / "problem.yaml";
  const fs::path own = source / "problem.yaml";
  std::string seconds = ReadFile(source / "timelimit");
  seconds.erase(seconds.find_last_not_of(" \n") + 1);
  // The organiser's values are read by the same function, so both sides have the same JSON form,
  // and a key absent there must be absent here too.
  for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
           {"problem_format_version", "\"2025-09\""},
           {"type", "\"pass-fail\""},
           {"name", YamlValue(own, "name")},
           {"uuid", YamlValue(own, "uuid")},
           {"credits.authors", YamlValue(own, "author")},
           {"license", YamlValue(own, "license")},
           {"rights_owner", YamlValue(own, "rights_owner")},
           {"limits.memory", YamlValue(own, "limits.memory")},
           {"limits.time_limit", seconds},
           {"limits.time_multipliers.ac_to_time_limit", YamlValue(own, "limits.time_multiplier")},
           {"validation", ""},
           {"author", ""},
           {"validator_flags", ""},
           {"limits.time_multiplier", ""}})
    EXPECT_EQ(YamlValue(yaml, key), value) << key << " in\n" << ReadFile(yaml);
  // 32 hexadecimal digits, 4 hyphens and 2 JSON quotes make 38. The comparison above would also
  // pass with no uuid on either side; the length rules that out.
  EXPECT_EQ(YamlValue(yaml, "uuid").size(), 38u) << "a uuid, quoted";
  if (told) {
    // validator_flags' words, as a list.
    std::string flags = YamlValue(own, "validator_flags");
    std::string list = "[\"";
    // The substr drops the quotes around the JSON string, and each space becomes the break between
    // two quoted words: a b gives ["a", "b"], as json.dumps prints a list. Words must be parted by
    // single spaces, since two in a row would add an empty word.
    for (char c : flags.substr(1, flags.size() - 2))
      list += c == ' ' ? std::string("\", \"") : std::string(1, c);
    EXPECT_EQ(YamlValue(package / "data/valid_output/test_group.yaml", "output_validator_args"),
              list + "\"]");
  }
}

// An id added to kTasks runs all four tests on that task.
INSTANTIATE_TEST_SUITE_P(Tasks, Layout, ::testing::ValuesIn(kTasks), testing_support::CaseName());

}  // namespace
}  // namespace problems_test
