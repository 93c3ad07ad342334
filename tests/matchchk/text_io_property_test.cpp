// The buffered text operations against the byte-at-a-time reference: the
// same scripts of operations on random and adversarial files, with reads
// cut anywhere and a read failing at any byte, must give the same result,
// the same pending code and the same report at every step.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "matchchk/text_io.h"
#include "matchchk/types.h"
#include "testing/text_io_comparison.h"

namespace {

using reference::CompareTextIo;
using reference::TextIoCase;
using reference::TextIoOp;

// Bytes with a role in some operation, and their neighbours.
const unsigned char kBoundaryBytes[] = {0,   9,   10,  11,  12,  13,  26,  31,  32,
                                        33,  127, 128, 255, '+', '-', '$', '0', '9',
                                        'A', 'Z', '@', '[', 'a', 'f', 'F', 'G', 'x'};

// Runs of one kind of byte, as each operation meets them.
std::string ByteRun(std::mt19937& random, std::size_t length) {
  static const std::string kKinds[] = {
      "\t\n\r ",                                // white space
      std::string("\0\t\n\x0b\x0c\r\x1f ", 8),  // blanks of ReadInteger
      "ABCXYZ",                                 // letters
      "0123456789",                             // digits
      "0",                                      // zeros
      "+-$0123456789ABCDEFabcdef",              // numbers
      "\r\n",                                   // line ends
      "\n",                                     // line ends as Linux writes them
      "\r",                                     // CRs
      "\x1a",                                   // Ctrl-Z
  };
  std::uniform_int_distribution<std::size_t> kind(0, std::size(kKinds));
  std::uniform_int_distribution<std::size_t> boundary(0, std::size(kBoundaryBytes) - 1);
  const std::size_t k = kind(random);
  std::string run(length, '\0');
  for (char& c : run) {
    if (k == std::size(kKinds)) {
      c = static_cast<char>(kBoundaryBytes[boundary(random)]);
    } else {
      const std::string& alphabet = kKinds[k];
      c = alphabet[random() % alphabet.size()];
    }
  }
  return run;
}

std::vector<TextIoOp> Script(std::mt19937& random, std::size_t length, bool take_after_each) {
  static const char kOps[] = "csliLFtrWwe";
  static const std::size_t kStringCounts[] = {1, 3, 50, 255};
  std::vector<TextIoOp> script;
  for (std::size_t i = 0; i < length; ++i) {
    TextIoOp op{kOps[random() % (std::size(kOps) - 1)]};
    if (random() % 40 == 0)
      op.name = 'o';
    if (op.name == 's')
      op.count = kStringCounts[random() % std::size(kStringCounts)];
    if (op.name == 'r')
      op.count = random() % (matchchk::kMaxStringLength + 1);
    script.push_back(op);
    if (take_after_each)
      script.push_back(TextIoOp{'t'});
  }
  return script;
}

// A file of runs, each at most `longest` bytes, with the reads cut at the
// ends of runs, one byte either side, and anywhere.
TextIoCase RandomCase(std::mt19937& random, std::size_t runs, std::size_t longest) {
  TextIoCase c;
  std::uniform_int_distribution<std::size_t> length(1, longest);
  for (std::size_t i = 0; i < runs; ++i) {
    c.bytes += ByteRun(random, random() % 4 == 0 ? length(random) : 1 + random() % 4);
    const std::size_t end = c.bytes.size();
    c.cuts.push_back(end - (random() % 3 == 0 ? 1 : 0) + (random() % 3 == 0 ? 1 : 0));
  }
  for (std::size_t i = random() % 4; i > 0; --i)
    c.cuts.push_back(random() % (c.bytes.size() + 1));
  if (random() % 2 == 0)
    c.fail_at = random() % (c.bytes.size() + 1);
  if (random() % 8 == 0)
    c.output_fails_from = random() % 6;
  c.script = Script(random, 1 + random() % 60, random() % 3 == 0);
  return c;
}

TEST(TextIoProperty, RandomFilesReadAsOneByteAtATime) {
  std::mt19937 random(20261223);
  for (int round = 0; round < 20000; ++round) {
    const TextIoCase c = RandomCase(random, 1 + random() % 30, 1 + random() % 300);
    const std::optional<std::string> difference = CompareTextIo(c);
    ASSERT_FALSE(difference) << "round " << round << ": " << *difference;
  }
}

// Under the CR LF rule the buffered reads apply it, the reference reads
// the file with it applied.
TEST(TextIoProperty, UnderTheCrLfRuleFilesReadAsWithTheRuleApplied) {
  std::mt19937 random(20261225);
  for (int round = 0; round < 20000; ++round) {
    TextIoCase c = RandomCase(random, 1 + random() % 30, 1 + random() % 300);
    c.dos = true;
    const std::optional<std::string> difference = CompareTextIo(c);
    ASSERT_FALSE(difference) << "round " << round << ": " << *difference;
  }
}

// Long runs that end at the buffer's boundary, a byte before or after it,
// read at the full capacity: every operation that passes a run meets it,
// and under the CR LF rule a CR at the end of one buffer guards the LF
// that opens the next.
TEST(TextIoProperty, RunsEndingAtTheBufferBoundary) {
  std::mt19937 random(7);
  for (int round = 0; round < 150; ++round) {
    TextIoCase c;
    c.dos = round % 2 == 1;
    while (c.bytes.size() < 2 * platform::kReadBufferSize + 2) {
      const std::size_t to_boundary =
          platform::kReadBufferSize - c.bytes.size() % platform::kReadBufferSize;
      const std::size_t length = to_boundary - 1 + random() % 3;
      c.bytes += ByteRun(random, length == 0 ? 1 : length);
      c.bytes += ByteRun(random, 1 + random() % 3);
    }
    if (random() % 2 == 0) {
      // A failing read at a boundary or one byte off it.
      c.fail_at = platform::kReadBufferSize * (1 + random() % 2) - 1 + random() % 3;
    }
    c.script = Script(random, 40 + random() % 40, random() % 2 == 0);
    const std::optional<std::string> difference = CompareTextIo(c);
    ASSERT_FALSE(difference) << "round " << round << ": " << *difference;
  }
}

// Every operation on a failing read at every byte of small adversarial
// files, each with the code taken after it as the readers do.
TEST(TextIoProperty, AFailingReadAtEveryByte) {
  std::mt19937 random(3);
  for (int round = 0; round < 200; ++round) {
    TextIoCase base = RandomCase(random, 1 + random() % 10, 20);
    for (std::size_t at = 0; at <= base.bytes.size(); ++at) {
      TextIoCase c = base;
      c.fail_at = at;
      c.script = Script(random, 30, true);
      const std::optional<std::string> difference = CompareTextIo(c);
      ASSERT_FALSE(difference) << "round " << round << ", failing at " << at << ": " << *difference;
    }
  }
}

}  // namespace
