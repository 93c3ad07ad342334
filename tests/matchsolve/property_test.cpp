// Over random small collections, every answer matchsolve writes is accepted
// by the real matchchk.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/matchsolve/harness.h"

namespace matchsolve_test {
namespace {

using Strings = std::vector<std::string>;

// Few letters and short strings make common strings, duplicates and empty
// strings frequent.
Strings RandomCollection(std::mt19937& random, char last_letter) {
  std::uniform_int_distribution<int> count(0, 6);
  std::uniform_int_distribution<int> length(0, 4);
  std::uniform_int_distribution<int> letter('A', last_letter);
  Strings strings(static_cast<std::size_t>(count(random)));
  for (std::string& s : strings) {
    // Lengths 1 to 4 mostly, 0 now and then.
    int n = length(random);
    if (n == 0 && random() % 2 == 0)
      n = 1;
    for (int i = 0; i < n; ++i)
      s += static_cast<char>(letter(random));
  }
  if (strings.size() >= 2 && random() % 4 == 0)
    strings.back() = strings.front();
  return strings;
}

std::string TaskInput(const Strings& collection1, const Strings& collection2) {
  std::string text;
  for (const Strings* collection : {&collection1, &collection2}) {
    text += std::to_string(collection->size()) + "\r\n";
    for (const std::string& s : *collection)
      text += s + "\r\n";
  }
  return text;
}

// The answer's lines without their CR LF, or a description of what is wrong
// with its form.
testing::AssertionResult SplitAnswer(const std::string& answer, std::vector<std::string>& lines) {
  lines.clear();
  std::size_t start = 0;
  while (start < answer.size()) {
    std::size_t end = answer.find("\r\n", start);
    if (end == std::string::npos)
      return testing::AssertionFailure() << "a line without CR LF";
    lines.push_back(answer.substr(start, end - start));
    start = end + 2;
  }
  if (lines.empty() || (lines[0] == "0" ? lines.size() != 1 : lines.size() != 3))
    return testing::AssertionFailure() << "wrong number of lines";
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.empty() || line.front() == '+' || line.back() == '+' ||
        line.find("++") != std::string::npos) {
      return testing::AssertionFailure() << "an empty word on line " << i + 1;
    }
  }
  return testing::AssertionSuccess();
}

TEST(MatchSolveProperty, EveryAnswerIsWellFormedAndAccepted) {
  std::mt19937 random(20261222);
  int nonzero = 0;
  int nonzero_beside_empty_strings = 0;
  for (int round = 0; round < 300; ++round) {
    const char last_letter = static_cast<char>('A' + round % 3);
    const Strings collection1 = RandomCollection(random, last_letter);
    const Strings collection2 = RandomCollection(random, last_letter);
    const std::string input = TaskInput(collection1, collection2);
    SCOPED_TRACE("match.in:\n" + input);

    const RunResult run = Solve({}, input);
    ASSERT_EQ(run.failure, "");
    ASSERT_EQ(run.exit_code, 0);
    ASSERT_EQ(run.errors, "");
    std::vector<std::string> lines;
    ASSERT_TRUE(SplitAnswer(run.output, lines)) << run.output;
    ASSERT_TRUE(AcceptedByMatchchk(input, run.output)) << run.output;

    if (lines[0] != "0") {
      ++nonzero;
      for (const std::string& s : collection2)
        nonzero_beside_empty_strings += s.empty() ? 1 : 0;
    }
  }
  // The generator must reach the cases that matter, or the property says
  // little.
  EXPECT_GT(nonzero, 50);
  EXPECT_GT(nonzero_beside_empty_strings, 5);
}

}  // namespace
}  // namespace matchsolve_test
