// coverchk's buffered reading against a verdict worked out one byte at a
// time: random files of numbers with runs of CRs, blanks and leading zeros
// of any length, some across the read buffer's boundary, reads cut anywhere
// and a read failing at any byte.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "coverchk/coverchk.h"
#include "testing/cover_model.h"
#include "testing/cut_files.h"
#include "testing/memory_platform.h"

namespace {

using reference::CutFiles;
using reference::MemoryFiles;
using reference::MemoryOutput;

// A file written piece by piece, with the positions where runs end.
struct Text {
  std::string bytes;
  std::vector<std::size_t> ends;

  void Add(const std::string& piece) {
    bytes += piece;
    ends.push_back(bytes.size());
  }
};

class Writer {
 public:
  Writer(std::mt19937& random, std::size_t longest) : random_(random), longest_(longest) {}

  // A run that is usually short and now and then up to `longest` long.
  std::string Run(char c) {
    const std::size_t length = random_() % 5 == 0 ? random_() % (longest_ + 1) : random_() % 3;
    return std::string(length, c);
  }

  // Blanks and CRs between two numbers; at least one byte.
  void Separator(Text& text) {
    static const char kSeparators[] = {' ', '\t', '\n', '\v', '\f', '\r'};
    text.Add(std::string(1, kSeparators[random_() % std::size(kSeparators)]));
    for (int i = static_cast<int>(random_() % 3); i > 0; --i)
      text.Add(Run(kSeparators[random_() % std::size(kSeparators)]));
  }

  // A number with CRs inside and leading zeros; sometimes a magnitude past
  // 32 bits, a lone sign or a letter.
  void Number(Text& text, int value) {
    switch (random_() % 24) {
      case 0:
        text.Add("-");
        return;
      case 1:
        text.Add("x");
        return;
      case 2:
        text.Add("\x1a");
        return;
      case 3:
        value = value < 0 ? -65536 - value : 65536 * (1 + static_cast<int>(random_() % 3)) + value;
        break;
      case 4:
        text.Add(std::to_string(4294967290ull + random_() % 20));
        return;
    }
    if (value < 0 || random_() % 6 == 0)
      text.Add(value < 0 ? "-" : "+");
    text.Add(Run('\r'));
    text.Add(Run('0'));
    for (char digit : std::to_string(value < 0 ? -value : value)) {
      text.Add(std::string(1, digit));
      if (random_() % 4 == 0)
        text.Add(Run('\r'));
    }
  }

 private:
  std::mt19937& random_;
  std::size_t longest_;
};

struct Files {
  Text in;
  Text out;
};

Files RandomFiles(std::mt19937& random, std::size_t longest) {
  Writer w(random, longest);
  Files f;
  const int courses = static_cast<int>(random() % 5);
  const int requirements = static_cast<int>(random() % 5);
  w.Separator(f.in);
  w.Number(f.in, courses);
  w.Separator(f.in);
  w.Number(f.in, requirements);
  static const int kValues[] = {0, 1, 1, 1, 2, -1};
  for (int i = courses * requirements; i > 0; --i) {
    w.Separator(f.in);
    w.Number(f.in, kValues[random() % std::size(kValues)]);
  }
  if (random() % 8 == 0 && !f.in.bytes.empty())
    f.in.bytes.resize(random() % f.in.bytes.size());
  const int named = static_cast<int>(random() % (courses + 2));
  w.Number(f.out, named);
  for (int i = named; i > 0; --i) {
    w.Separator(f.out);
    w.Number(f.out, static_cast<int>(random() % (courses + 2)));
  }
  w.Separator(f.out);
  return f;
}

// Cuts at the ends of runs, a byte either side, and anywhere.
std::vector<std::size_t> Cuts(std::mt19937& random, const Text& text) {
  std::vector<std::size_t> cuts;
  for (std::size_t end : text.ends) {
    if (random() % 2 == 0)
      cuts.push_back(end + random() % 3 - 1);
  }
  cuts.push_back(random() % (text.bytes.size() + 1));
  return cuts;
}

void CheckAgainstModel(std::mt19937& random, const Files& f, int round) {
  MemoryFiles memory;
  std::optional<std::string> in = f.in.bytes;
  std::optional<std::string> out = f.out.bytes;
  std::optional<std::size_t> in_fails, out_fails;
  switch (random() % 4) {
    case 0:
      in_fails = random() % (in->size() + 1);
      break;
    case 1:
      out_fails = random() % (out->size() + 1);
      break;
  }
  memory.Add("lazy.in", *in, in_fails);
  memory.Add("lazy.out", *out, out_fails);
  // A failed read ends the file there.
  if (in_fails)
    in->resize(*in_fails);
  if (out_fails)
    out->resize(*out_fails);
  std::vector<std::size_t> cuts = Cuts(random, f.in);
  std::vector<std::size_t> out_cuts = Cuts(random, f.out);
  cuts.insert(cuts.end(), out_cuts.begin(), out_cuts.end());
  CutFiles files(memory, cuts);
  MemoryOutput output;
  const int exit_code = coverchk::RunCoverCheck(files, output);
  const reference::CoverVerdict expected = reference::ExpectedCoverVerdict(in, out);
  ASSERT_EQ(exit_code, expected.exit_code) << "round " << round;
  ASSERT_EQ(output.text(), expected.line) << "round " << round;
}

TEST(CoverChkReadingProperty, ShortRunsGiveTheVerdictOfTheBytes) {
  std::mt19937 random(1223);
  for (int round = 0; round < 20000; ++round)
    CheckAgainstModel(random, RandomFiles(random, 40), round);
}

TEST(CoverChkReadingProperty, RunsAcrossTheBufferBoundaryGiveTheVerdictOfTheBytes) {
  std::mt19937 random(2026);
  for (int round = 0; round < 300; ++round)
    CheckAgainstModel(random, RandomFiles(random, platform::kReadBufferSize + 2), round);
}

}  // namespace
