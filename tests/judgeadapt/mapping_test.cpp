// Every row of the verdict mapping, with fake checkers, under every
// protocol; and checkers that are killed, run too long or outlive a stop.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "tests/judgeadapt/harness.h"

namespace judgeadapt_test {
namespace {

// One ending of a fake checker and the verdict it must map to. The verdict is abstract; CodeOf
// turns it into the exit code of the protocol under test, so a row serves every protocol.
struct MappingRow {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  // The name matters: it picks the cover or the match mapping unless --task among the options
  // overrides it.
  const char* checker;  // the fake's file name
  // Shell commands. The \r\n in the raw strings reaches the shell as written, and its printf turns
  // it into the two bytes.
  const char* body;
  std::vector<std::string> options;
  Verdict verdict;
};

// For coverchk the exit code alone decides: 1 accepts, 102 is wrong, anything else is a judge
// error. matchchk's exit 0 is not enough, as its last line must also be "RESULT: Solution
// ACCPETED!". That spelling is what the mapping looks for, and the row that spells it properly
// expects a judge error, so don't correct it here. Death by a signal is a judge error even after
// an accepting report.
const MappingRow kRows[] = {
    {"cover_1", "coverchk", "echo 'Correct!'; exit 1", {}, Verdict::kAccepted},
    {"cover_102", "coverchk", "exit 102", {}, Verdict::kWrong},
    {"cover_101", "coverchk", "exit 101", {}, Verdict::kJudgeError},
    {"cover_103", "coverchk", "exit 103", {}, Verdict::kJudgeError},
    {"cover_0", "coverchk", "exit 0", {}, Verdict::kJudgeError},
    {"cover_42", "coverchk", "exit 42", {}, Verdict::kJudgeError},
    {"cover_255", "coverchk", "exit 255", {}, Verdict::kJudgeError},
    {"cover_killed", "coverchk", "echo 'Correct!'; kill -KILL $$", {}, Verdict::kJudgeError},
    {"cover_segv", "coverchk", "kill -SEGV $$", {}, Verdict::kJudgeError},
    {"match_0_accepted",
     "matchchk",
     R"(printf -- '-----\r\nRESULT: Solution ACCPETED!\r\n'; exit 0)",
     {},
     Verdict::kAccepted},
    {"match_0_bad_input",
     "matchchk",
     R"(printf 'Reading input file...\r\nERROR: The size of collection is wrong!\r\n'; exit 0)",
     {},
     Verdict::kJudgeError},
    {"match_0_solver_failed",
     "matchchk",
     R"(printf 'Solving the task...\r\nERROR: Out of memory!\r\n'; exit 0)",
     {},
     Verdict::kJudgeError},
    {"match_0_silent", "matchchk", "exit 0", {}, Verdict::kJudgeError},
    {"match_0_accept_not_last",
     "matchchk",
     R"(printf 'RESULT: Solution ACCPETED!\r\nERROR: Out of memory!\r\n'; exit 0)",
     {},
     Verdict::kJudgeError},
    {"match_0_accept_then_blank_line",
     "matchchk",
     R"(printf 'RESULT: Solution ACCPETED!\r\n\r\n'; exit 0)",
     {},
     Verdict::kJudgeError},
    {"match_0_accept_spelt_right",
     "matchchk",
     R"(printf 'RESULT: Solution ACCEPTED!\r\n'; exit 0)",
     {},
     Verdict::kJudgeError},
    {"match_102",
     "matchchk",
     R"(printf 'RESULT: Solution NOT accepted!\r\n'; exit 102)",
     {},
     Verdict::kWrong},
    {"match_101",
     "matchchk",
     R"(printf 'ERROR: Solver is incorrect!\r\n'; exit 101)",
     {},
     Verdict::kJudgeError},
    {"match_103",
     "matchchk",
     R"(printf 'ERROR: I/O error occured!\r\n'; exit 103)",
     {},
     Verdict::kJudgeError},
    {"match_1", "matchchk", "exit 1", {}, Verdict::kJudgeError},
    {"match_killed_after_accepting",
     "matchchk",
     R"(printf 'RESULT: Solution ACCPETED!\r\n'; kill -KILL $$)",
     {},
     Verdict::kJudgeError},
    // The checker's verdict comes with its exit status, not with the end of
    // its report.
    {"cover_closes_its_output_then_exits",
     "coverchk",
     "echo 'Requirement not fullfilled!'; exec >&-; sleep 0.3; exit 102",
     {},
     Verdict::kWrong},
    {"timeout_at_its_upper_bound",
     "coverchk",
     "exit 1",
     {"--timeout", "86400"},
     Verdict::kAccepted},
    {"task_option_names_cover", "checker", "exit 1", {"--task", "cover"}, Verdict::kAccepted},
    {"task_option_beats_the_name", "matchchk", "exit 1", {"--task=cover"}, Verdict::kAccepted},
    {"task_option_names_match",
     "coverchk",
     R"(printf 'RESULT: Solution ACCPETED!\r\n')",
     {"--task", "match"},
     Verdict::kAccepted},
};

// Where the protocol puts the reason of a judge error.
const std::string& ReasonChannel(const ProtocolCase& protocol, const AdapterResult& result) {
  // Both branches are members of `result`, so the reference returned is good only as long as that
  // object lives.
  return std::string(protocol.name) == "kattis" ? result.judge_error_file : result.message;
}

// GoogleTest finds this by the argument's namespace and shows the row's name in a failure instead
// of its raw bytes.
void PrintTo(const MappingRow& row, std::ostream* out) {
  *out << row.name;
}

class JudgeadaptMapping
    : public JudgeadaptTest,
      public ::testing::WithParamInterface<std::tuple<ProtocolCase, MappingRow>> {};

// Checks the exit code, the score where there is one, and whether a reason was given, for one
// protocol and one row.
TEST_P(JudgeadaptMapping, MapsTheCheckersEnding) {
  const auto& [protocol, row] = GetParam();
  std::string checker = FakeChecker(row.checker, row.body);
  AdapterResult result = RunUnder(protocol.name, checker, "in\n", "out\n", row.options);
  // Under cms this can't tell accepted from wrong, since both are 0; the score below does.
  EXPECT_EQ(result.exit_code, protocol.CodeOf(row.verdict)) << result.err;
  if (std::string(protocol.name) == "cms") {
    // A judge error must leave standard output empty, so that no score can be read from it.
    const char* score = row.verdict == Verdict::kAccepted ? "1.0\n"
                        : row.verdict == Verdict::kWrong  ? "0.0\n"
                                                          : "";
    EXPECT_EQ(result.out, score);
  }
  const std::string& reasons = ReasonChannel(protocol, result);
  bool has_reason = reasons.find("judgeadapt: ") != std::string::npos;
  // The check works both ways: a judge error without a reason fails, and so does a reason beside
  // an accepted or a wrong answer.
  EXPECT_EQ(has_reason, row.verdict == Verdict::kJudgeError) << reasons;
}

INSTANTIATE_TEST_SUITE_P(ProtocolsAndRows, JudgeadaptMapping,
                         ::testing::Combine(::testing::ValuesIn(kProtocols),
                                            ::testing::ValuesIn(kRows)),
                         [](const auto& info) {
                           // Gives names such as "kattis_cover_1"; the protocol in front keeps a
                           // row's runs apart.
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

// A judge error with the exact words that explain it, where MappingRow only asks that some reason
// be there.
struct ReasonCase {
  const char* name;
  const char* checker;
  const char* body;
  // Has "\n" where the body prints "\r\n", because the report's line ends are converted on the way
  // to the judge.
  std::string report;  // as the judge gets it
  // Without the "judgeadapt: " in front and the line end, which the test adds.
  std::string reason;
};

// The four matchchk cases share exit code 101, so what tells their reasons apart is the report's
// last line, which the reason also quotes. The silent checker has no line to quote, and its reason
// gives the exit code alone.
const ReasonCase kReasonCases[] = {
    {"silent_checker", "coverchk", "exit 0", "",
     "coverchk ended with exit code 0, which is none of its verdicts"},
    {"match_bad_input", "matchchk",
     R"(printf 'Reading input file...\r\nERROR: The size of collection is wrong!\r\n'; exit 101)",
     "Reading input file...\nERROR: The size of collection is wrong!\n",
     "matchchk found \"match.in\" missing or malformed (\"ERROR: The size of collection is "
     "wrong!\", exit code 101)"},
    {"match_solver_incorrect", "matchchk", R"(printf 'ERROR: Solver is incorrect!\r\n'; exit 101)",
     "ERROR: Solver is incorrect!\n",
     "matchchk found its own solver incorrect (\"ERROR: Solver is incorrect!\", exit code 101)"},
    {"match_solver_failed", "matchchk",
     R"(printf 'Solving the task...\r\nERROR: Internal error in solver!\r\n'; exit 101)",
     "Solving the task...\nERROR: Internal error in solver!\n",
     "matchchk's own solver failed (\"ERROR: Internal error in solver!\", exit code 101)"},
    {"match_short_of_memory", "matchchk",
     R"(printf 'Solving the task...\r\nERROR: Out of memory!\r\n'; exit 101)",
     "Solving the task...\nERROR: Out of memory!\n",
     "matchchk ran short of memory reading \"match.in\" or solving (\"ERROR: Out of memory!\", "
     "exit code 101)"},
};

void PrintTo(const ReasonCase& c, std::ostream* out) {
  *out << c.name;
}

class JudgeadaptReasons
    : public JudgeadaptTest,
      public ::testing::WithParamInterface<std::tuple<ProtocolCase, ReasonCase>> {};

// The report and the reason line reach the judge once each: kattis keeps
// the reason in judgeerror.txt and writes nothing on the standard streams,
// the others put it after the report.
TEST_P(JudgeadaptReasons, GiveTheReportAndTheReasonOnce) {
  const auto& [protocol, c] = GetParam();
  AdapterResult result = RunUnder(protocol.name, FakeChecker(c.checker, c.body), "in\n", "out\n");
  EXPECT_EQ(result.exit_code, protocol.judge_error);
  // Holds for cms as well: a judge error has no score.
  EXPECT_EQ(result.out, "");
  std::string reason_line = "judgeadapt: " + c.reason + "\n";
  if (std::string(protocol.name) == "kattis") {
    EXPECT_EQ(result.message, c.report);
    EXPECT_EQ(result.judge_error_file, reason_line);
    EXPECT_EQ(result.err, "");
  } else {
    // Equality, not a search, is what proves that the report and the reason come once and in this
    // order.
    EXPECT_EQ(result.message, c.report + reason_line);
  }
}

INSTANTIATE_TEST_SUITE_P(ProtocolsAndCauses, JudgeadaptReasons,
                         ::testing::Combine(::testing::ValuesIn(kProtocols),
                                            ::testing::ValuesIn(kReasonCases)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

// The exit code 1 is kattis's judge error. Only the start of the reason is compared, so words may
// follow the signal number.
TEST_F(JudgeadaptTest, SaysWhichSignalKilledTheChecker) {
  std::string checker = FakeChecker("coverchk", "kill -KILL $$");
  AdapterResult result = RunUnder("kattis", checker, "in\n", "out\n");
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_TRUE(result.judge_error_file.starts_with("judgeadapt: coverchk was killed by signal 9"))
      << result.judge_error_file;
}

// True once `pid` has ended (gone, or a zombie waiting for its reaper).
bool Ended(const std::string& pid) {
  // A process that is gone has no such file, so the read fails and counts as ended.
  std::ifstream stat("/proc/" + pid + "/stat");
  std::string line;
  if (!std::getline(stat, line))
    return true;
  // The command name stands in parentheses and may itself hold spaces or a ")", so the search is
  // for the last one. The state letter comes two characters later: in "123 (sleep) Z 1" the
  // parenthesis is at 10 and the Z at 12.
  std::size_t paren = line.rfind(')');
  return paren != std::string::npos && paren + 2 < line.size() && line[paren + 2] == 'Z';
}

// Waits for a killed process to be gone; SIGKILL is not delivered at once.
bool EndsSoon(const std::string& pid) {
  // Up to 500 looks with 10 ms between them, so about five seconds before giving up.
  for (int i = 0; i < 500; ++i) {
    if (Ended(pid))
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The test fails from here on; the kill just keeps the stray process from outliving it.
  kill(std::stoi(pid), SIGKILL);
  return false;
}

// The fake leaves a child behind in its process group and then waits.
const char* kLingering = "sleep 30 & echo $! > @/grandchild; wait";

// Takes the protocol alone as its parameter, since the checker and the limit are the same for all.
class JudgeadaptTimeout : public JudgeadaptTest,
                          public ::testing::WithParamInterface<ProtocolCase> {};

// The fake waits for a child that sleeps 30 s, so with a limit of 1 s it is the timeout that has
// to end the run.
TEST_P(JudgeadaptTimeout, KillsTheWholeGroupAndCallsItAJudgeError) {
  const ProtocolCase& protocol = GetParam();
  std::string checker = FakeChecker("matchchk", kLingering);
  AdapterResult result = RunUnder(protocol.name, checker, "in\n", "out\n", {"--timeout", "1"});
  EXPECT_EQ(result.exit_code, protocol.judge_error);
  EXPECT_EQ(result.out, "");
  const std::string& reasons = ReasonChannel(protocol, result);
  // The reason must name the limit that was set, which also shows that the run did not end some
  // other way.
  EXPECT_NE(reasons.find("judgeadapt: matchchk ran past the time limit of 1 s"), std::string::npos)
      << reasons;
  std::string grandchild = Read(root() / "grandchild");
  // pop_back on an empty string is undefined, so a missing process number has to stop the test
  // here.
  ASSERT_FALSE(grandchild.empty());
  // Drops the line end that echo wrote. Left in, it would make a /proc path that doesn't exist,
  // and Ended would report any process as gone.
  grandchild.pop_back();
  EXPECT_TRUE(EndsSoon(grandchild)) << "the checker's child outlived the timeout";
}

INSTANTIATE_TEST_SUITE_P(Protocols, JudgeadaptTimeout, ::testing::ValuesIn(kProtocols),
                         [](const auto& info) { return std::string(info.param.name); });

// A judge that stops the adapter (SIGTERM) still gets the checker's group
// killed and the run directory removed (the harness checks TMPDIR).
TEST_F(JudgeadaptTest, StoppedBySigtermKillsTheCheckerAndCleansUp) {
  // The fake stops its own parent through $PPID, and does so after writing the child's number, so
  // the number is there to read whenever the signal lands. The wait keeps the checker running
  // until it is killed.
  std::string checker =
      FakeChecker("coverchk", "sleep 30 & echo $! > @/grandchild; kill -TERM $PPID; wait");
  // The limit of 20 s is below the child's 30 s sleep, so a stop that went unnoticed would show up
  // as a timeout, with another reason.
  AdapterResult result = RunUnder("ejudge", checker, "in\n", "out\n", {"--timeout", "20"});
  EXPECT_EQ(result.exit_code, 6);
  EXPECT_NE(result.err.find("judgeadapt: the adapter was told to stop"), std::string::npos)
      << result.err;
  std::string grandchild = Read(root() / "grandchild");
  ASSERT_FALSE(grandchild.empty());
  grandchild.pop_back();
  EXPECT_TRUE(EndsSoon(grandchild));
}

// Leftovers of a checker that has ended are killed too, so they cannot
// hold the report open.
TEST_F(JudgeadaptTest, KillsWhatAnEndedCheckerLeftBehind) {
  // The child inherits the checker's standard output. Reading the report until its end would
  // therefore take as long as the child lives, although the checker has already exited with 1.
  std::string checker =
      FakeChecker("coverchk", "sleep 30 & echo $! > @/grandchild; echo 'Correct!'; exit 1");
  AdapterResult result = RunUnder("testlib", checker, "in\n", "out\n", {"--timeout", "20"});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  // The report is complete and has no reason after it: killing the leftovers must not spoil an
  // accepted verdict.
  EXPECT_EQ(result.message, "Correct!\n");
  std::string grandchild = Read(root() / "grandchild");
  ASSERT_FALSE(grandchild.empty());
  grandchild.pop_back();
  EXPECT_TRUE(EndsSoon(grandchild));
}

}  // namespace
}  // namespace judgeadapt_test
