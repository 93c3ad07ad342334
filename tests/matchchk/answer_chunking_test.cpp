// The answer reader takes letters straight from the read buffer when they
// are there and goes byte by byte through the text operations when they
// are not. Whatever the reads deliver at a time, the report and the exit
// code must be the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "matchchk/driver.h"
#include "testing/memory_platform.h"

namespace {

using Strings = std::vector<std::string>;

// Delivers at most a few bytes per read, as a pipe or a slow disk may.
class ChunkedFiles final : public platform::Files {
 public:
  ChunkedFiles(reference::MemoryFiles& files, unsigned seed, std::size_t most)
      : files_(files), random_(seed), size_(1, most) {}

  int Open(std::string_view name, Handle& handle) override { return files_.Open(name, handle); }
  int Read(Handle handle, unsigned char* buffer, std::size_t capacity, std::size_t& got) override {
    return files_.Read(handle, buffer, std::min(capacity, size_(random_)), got);
  }
  int Close(Handle handle) override { return files_.Close(handle); }

 private:
  reference::MemoryFiles& files_;
  std::mt19937 random_;
  std::uniform_int_distribution<std::size_t> size_;
};

struct Checked {
  int exit_code;
  std::string report;
};

Checked Check(const std::string& input, const std::string& answer, std::size_t most_per_read,
              unsigned seed) {
  reference::MemoryFiles memory;
  memory.Add("match.in", input);
  memory.Add("MATCH.OUT", answer);
  ChunkedFiles files(memory, seed, most_per_read);
  reference::MemoryOutput output;
  platform::Heap heap;
  matchchk::CheckerState state;
  const int exit_code = matchchk::RunMatchCheck({files, output, heap}, state);
  return {exit_code, output.text()};
}

std::string Input(const Strings& first, const Strings& second) {
  std::string text;
  for (const Strings* side : {&first, &second}) {
    text += std::to_string(side->size()) + "\r\n";
    for (const std::string& s : *side)
      text += s + "\r\n";
  }
  return text;
}

// An answer that spells one string on both lines, then now and then one
// fault: a stray byte, a word too long, a lost '+', a line end or Ctrl-Z
// in the middle, trailing blanks or trash.
std::string Answer(std::mt19937& random, const Strings& strings) {
  std::uniform_int_distribution<std::size_t> pick(0, strings.size() - 1);
  std::uniform_int_distribution<int> words(1, 400);
  std::uniform_int_distribution<int> percent(0, 99);
  std::vector<std::size_t> chosen(static_cast<std::size_t>(words(random)));
  for (std::size_t& k : chosen)
    k = pick(random);
  if (percent(random) < 20) {
    // One shortest string: the optimum, since both sides hold the same.
    chosen = {
        static_cast<std::size_t>(std::min_element(strings.begin(), strings.end(),
                                                  [](const std::string& a, const std::string& b) {
                                                    return a.size() < b.size();
                                                  }) -
                                 strings.begin())};
  }
  std::size_t length = 0;
  for (std::size_t k : chosen)
    length += strings[k].size();
  std::string line;
  for (std::size_t i = 0; i < chosen.size(); ++i)
    line += (i > 0 ? "+" : "") + strings[chosen[i]];
  std::string text = std::to_string(length) + "\r\n" + line + "\r\n" + line + "\r\n";
  static const char* const kFaults[] = {
      "a",  "1",  "++", "+\r\n", "\x1a",
      "\r", "\n", " ",  "Z",     "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"};
  std::uniform_int_distribution<std::size_t> fault(0, std::size(kFaults) - 1);
  if (percent(random) < 70) {
    std::uniform_int_distribution<std::size_t> at(0, text.size());
    text.insert(at(random), kFaults[fault(random)]);
  }
  if (percent(random) < 30)
    text += percent(random) < 50 ? " \t\r\n" : "X";
  return text;
}

const char* const kReaderFaults[] = {"ERROR: Wrong character in output!",
                                     "ERROR: String in representation does not exist!",
                                     "ERROR: Zero-length string in representation!",
                                     "ERROR: Trash in the end of file!",
                                     "ERROR: Missing line break in output!",
                                     "RESULT: Solution ACCPETED!"};

TEST(AnswerChunkingTest, ReportAndExitCodeDoNotDependOnHowReadsDeliver) {
  std::mt19937 random(41);
  std::uniform_int_distribution<int> count(1, 12);
  std::uniform_int_distribution<int> length(1, 50);
  std::set<std::string> faults_met;
  for (int round = 0; round < 150; ++round) {
    Strings strings;
    for (int n = count(random); n > 0; --n) {
      std::string s(static_cast<std::size_t>(length(random)), 'A');
      for (char& c : s)
        c = static_cast<char>('A' + random() % 3);
      strings.push_back(s);
    }
    const std::string input = Input(strings, strings);
    const std::string answer = Answer(random, strings);
    const Checked whole = Check(input, answer, 1 << 20, 0);
    for (const char* line : kReaderFaults) {
      if (whole.report.find(line) != std::string::npos)
        faults_met.insert(line);
    }
    for (const auto& [most, seed] : {std::pair{std::size_t{1}, 1u}, std::pair{std::size_t{7}, 2u},
                                     std::pair{std::size_t{700}, 3u}}) {
      const Checked chunked = Check(input, answer, most, seed);
      ASSERT_EQ(chunked.exit_code, whole.exit_code) << "round " << round << ", reads of " << most;
      ASSERT_EQ(chunked.report, whole.report) << "round " << round << ", reads of " << most;
    }
  }
  // The answers must reach the reader's faults, not only its end.
  for (const char* line : kReaderFaults)
    EXPECT_EQ(faults_met.count(line), 1u) << line;
}

}  // namespace
