#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/run_checker.h"
#include "tests/support/temp_dir.h"

namespace judgeadapt_test {

namespace fs = std::filesystem;

struct AdapterResult {
  int exit_code = -1;  // -1 when judgeadapt did not exit normally
  std::string out;
  std::string err;
  std::string message;           // the judge's message channel, when RunUnder ran it
  std::string judge_error_file;  // kattis's judgeerror.txt, when RunUnder ran it
};

enum class Verdict { kAccepted, kWrong, kJudgeError };

struct ProtocolCase {
  const char* name;
  int accepted;
  int wrong;
  int judge_error;

  int CodeOf(Verdict verdict) const {
    return verdict == Verdict::kAccepted ? accepted
           : verdict == Verdict::kWrong  ? wrong
                                         : judge_error;
  }
};

inline constexpr ProtocolCase kProtocols[] = {
    {"kattis", 42, 43, 1},
    {"testlib", 0, 1, 3},
    {"ejudge", 0, 5, 6},
    {"cms", 0, 0, 1},
};

inline void PrintTo(const ProtocolCase& protocol, std::ostream* out) {
  *out << protocol.name;
}

// A scratch directory per test: the judge's files, fake checkers, the
// TMPDIR given to judgeadapt (`tmp`), the directory it runs in (`home`)
// and a feedback directory (`feedback`).
class JudgeadaptTest : public ::testing::Test {
 protected:
  JudgeadaptTest();

  // Writes a file into the scratch directory; returns its path.
  std::string Write(const std::string& name, const std::string& bytes);
  std::string Read(const fs::path& path) const;

  // A shell script at bin/NAME (the name tells judgeadapt the task) made of
  // `body`; `@` in the body stands for the scratch directory's path.
  std::string FakeChecker(const std::string& name, const std::string& body);

  // Runs judgeadapt in home() with `args`, TMPDIR set to tmp(), standard
  // input from `stdin_bytes` (else /dev/null), and checks that tmp() and
  // home() are empty after it.
  AdapterResult Run(const std::vector<std::string>& args,
                    const std::optional<std::string>& stdin_bytes = std::nullopt);

  // Runs `checker` under `protocol` on the given input and contestant's
  // output, with `options` in front, and fills in `message`: kattis's
  // judgemessage.txt (and `judge_error_file`), testlib's report file (which
  // must equal its standard error), and the standard error of ejudge and
  // cms; ejudge gets an info file, which must stay unchanged. The answer
  // file named does not exist: no protocol reads it.
  AdapterResult RunUnder(const std::string& protocol, const std::string& checker,
                         const std::string& input, const std::string& output,
                         const std::vector<std::string>& options = {});

  // From now on, TMPDIR names a directory that does not exist.
  void BreakTmpdir() { tmpdir_ = root_ / "no-such-tmp"; }

  // From now on, judgeadapt runs where /dev is empty, as in a bare chroot:
  // in user and mount namespaces of its own, which need no privilege.
  // False when this system cannot make them.
  bool HideDev();

  const fs::path& root() const { return root_; }
  fs::path tmp() const { return root_ / "tmp"; }
  fs::path home() const { return root_ / "home"; }
  std::string feedback() const { return (root_ / "feedback").string(); }

 private:
  testing_support::TempDir scratch_;
  fs::path root_;
  fs::path tmpdir_;
  int runs_ = 0;
  bool dev_hidden_ = false;
};

using testing_support::Dos;

}  // namespace judgeadapt_test
