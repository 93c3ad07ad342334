// What the checkers find, over the fuzz corpus's seeds and the packages'
// data: a finding exactly where an answer is not accepted, a jury line a
// judge shows whole, a place inside the file, the checker's own report
// unchanged, and a team line that holds nothing of the input or of the
// jury's answer that the team's output does not hold too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "coverchk/coverchk.h"
#include "fuzz/fuzz_input.h"
#include "judgeadapt/jury.h"
#include "judgeadapt/report.h"
#include "judgeadapt/tasks/cover.h"
#include "judgeadapt/tasks/match.h"
#include "matchchk/matchchk.h"
#include "testing/memory_platform.h"
#include "testing/place.h"

namespace judgeadapt_test {
namespace {

namespace fs = std::filesystem;

// The shortest run of bytes that would tell a team something of a file.
constexpr std::size_t kRun = 4;

struct Files {
  std::string name;
  bool match;
  std::string input;
  std::string answer;  // the jury's; empty where there is none
  std::string output;  // the team's
};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<Files> Seeds() {
  std::vector<Files> cases;
  for (const char* target : {"coverchk", "matchchk", "adapter"}) {
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(SEEDS_DIR) / target)) {
      const std::string bytes = ReadAll(entry.path());
      const fuzz::FuzzInput in =
          fuzz::SplitInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
      if (in.files.size() < 2)
        continue;
      // The adapter's flag for the match task is its lowest.
      const bool match = std::string(target) == "adapter" ? (in.flags & 1) != 0
                                                          : std::string(target) == "matchchk";
      cases.push_back({entry.path().filename().string(), match, in.files[0], "", in.files[1]});
    }
  }
  return cases;
}

// Each test of each package, answered with the jury's answer and with a
// few wrong answers made from it.
std::vector<Files> PackageData() {
  std::vector<Files> cases;
  for (const char* task : {"lazy", "match"}) {
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(fs::path(PACKAGES_DIR) / task / "data")) {
      if (entry.path().extension() != ".in")
        continue;
      const std::string input = ReadAll(entry.path());
      fs::path answer_path = entry.path();
      const std::string answer = ReadAll(answer_path.replace_extension(".ans"));
      const bool match = std::string(task) == "match";
      const std::string name = entry.path().stem().string();
      std::vector<std::string> outputs = {answer, answer.substr(0, answer.size() / 2), "1" + answer,
                                          answer + "x\n", "0\n"};
      if (!answer.empty()) {
        std::string changed = answer;
        changed[changed.size() / 2] ^= 1;
        outputs.push_back(changed);
      }
      for (const std::string& output : outputs)
        cases.push_back({name, match, input, answer, output});
    }
  }
  return cases;
}

// A run of kRun bytes of `line` that `secret` holds and `own` does not.
std::optional<std::string> Leak(const std::string& line, const std::string& secret,
                                const std::string& own) {
  for (std::size_t at = 0; at + kRun <= line.size(); ++at) {
    const std::string run = line.substr(at, kRun);
    if (secret.find(run) != std::string::npos && own.find(run) == std::string::npos)
      return run;
  }
  return std::nullopt;
}

struct Run {
  int code;
  std::string report;
  platform::Finding finding;
};

Run Check(const Files& f, platform::LineEnds rule, bool finding) {
  const judgeadapt::TaskRules& task = f.match ? judgeadapt::kMatchTask : judgeadapt::kCoverTask;
  reference::MemoryFiles files;
  files.Add(std::string(task.input), f.input);
  files.Add(std::string(task.output), f.output);
  reference::MemoryOutput output;
  Run run;
  if (finding) {
    run.code = task.run(files, output, rule, run.finding);
  } else if (f.match) {
    run.code = matchchk::RunMatchCheck(files, output, rule);
  } else {
    run.code = coverchk::RunCoverCheck(files, output);
  }
  run.report = output.text();
  return run;
}

bool Printable(const std::string& line) {
  for (char c : line) {
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f)
      return false;
  }
  return true;
}

void HoldsTheProperties(const std::vector<Files>& cases) {
  int team_lines = 0;
  for (const Files& f : cases) {
    for (platform::LineEnds rule : {platform::LineEnds::kDos, platform::LineEnds::kKeep}) {
      const judgeadapt::TaskRules& task = f.match ? judgeadapt::kMatchTask : judgeadapt::kCoverTask;
      const Run alone = Check(f, rule, false);
      const Run found = Check(f, rule, true);
      SCOPED_TRACE(f.name + " " + ::testing::PrintToString(f.output));
      ASSERT_EQ(found.code, alone.code);
      ASSERT_EQ(found.report, alone.report);
      judgeadapt::Report report;
      report.Append(found.report);
      report.Finish();
      const judgeadapt::Verdict verdict =
          judgeadapt::MapExit(task, found.code, report.last_line(), "input");
      const bool accepted = verdict.kind == judgeadapt::Verdict::Kind::kAccepted;
      ASSERT_EQ(found.finding.Empty(), accepted) << found.finding.cause;
      if (accepted)
        continue;

      const std::string jury = judgeadapt::JuryLines(verdict, found.finding, "/judge/file");
      std::istringstream lines(jury);
      std::string line;
      std::getline(lines, line);
      EXPECT_LE(line.size(), judgeadapt::kJuryLineLimit) << line;
      EXPECT_TRUE(Printable(line)) << line;
      while (std::getline(lines, line)) {
        EXPECT_LE(line.size(), platform::kContextWidth) << line;
        EXPECT_TRUE(Printable(line)) << line;
      }

      if (found.finding.placed) {
        const std::string& bytes = found.finding.file == task.input ? f.input : f.output;
        ASSERT_TRUE(found.finding.file == task.input || found.finding.file == task.output);
        ASSERT_LE(found.finding.place.offset, bytes.size());
        const platform::Place place = reference::PlaceIn(bytes, found.finding.place.offset);
        EXPECT_EQ(found.finding.place.line, place.line) << jury;
        EXPECT_EQ(found.finding.place.column, place.column) << jury;
      }

      const std::string team = judgeadapt::TeamLine(found.finding);
      if (team.empty())
        continue;
      ++team_lines;
      EXPECT_EQ(found.finding.file, task.output) << team;
      for (const std::string* secret : {&f.input, &f.answer}) {
        const std::optional<std::string> leak = Leak(team, *secret, f.output);
        EXPECT_FALSE(leak.has_value()) << team << " tells \"" << *leak << "\"";
      }
    }
  }
  // The property must have met team lines to hold of any.
  EXPECT_GT(team_lines, 0);
}

TEST(JudgeadaptFinding, HoldsOverTheFuzzSeeds) {
  HoldsTheProperties(Seeds());
}

TEST(JudgeadaptFinding, HoldsOverThePackagesData) {
  HoldsTheProperties(PackageData());
}

}  // namespace
}  // namespace judgeadapt_test
