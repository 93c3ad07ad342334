// Accepts exactly the inputs of the match task that matchchk reads as meant
// and gives a verdict on, as an organiser writes them: for each of the two
// collections a count from 0 to kMaxCount in plain decimal digits without
// leading zeros, then that many strings of 1 to kMaxStringLength capital
// letters (the task's facts, in task_facts.h), every line ended
// by LF (no CR anywhere), nothing after the second collection. An empty
// string is refused because it makes every answer 0.
//
// The reading, the messages' places, the bounds file and the exit codes are
// every task's: problems/common/input_validator.h. The package's validator
// is this file joined with that one and the facts by tools/amalgamate.
#include <cstddef>
#include <cstdint>
#include <string>

#include "problems/common/input_validator.h"
#include "task_facts.h"

namespace {

using validator::Bound;
using validator::IsDigit;
using validator::kEnd;
using validator::kShownDigits;
using validator::Shown;

constexpr std::uint64_t kMaxLength = kMaxStringLength;

bool IsCapital(int byte) {
  return byte >= 'A' && byte <= 'Z';
}

class Validator : public validator::Reader {
 public:
  const Bound* bounds() const { return bounds_; }
  static constexpr std::size_t kBounds = 2;

 private:
  bool Read() override {
    for (int side = 0; side < 2; ++side) {
      int count = 0;
      if (!Count(count))
        return false;
      for (int i = 0; i < count; ++i) {
        if (!String())
          return false;
      }
    }
    if (input_.Peek() != kEnd)
      return Refuse(Line() + ": a line after the second collection, the input ends there");
    return true;
  }

  // The line is there: false at the end of the input.
  bool LineStart() {
    if (input_.Peek() == kEnd)
      return Refuse(Line() + ": missing, the input ends early");
    return true;
  }

  // The next byte, within a line, breaks `rule`.
  bool Unexpected(const std::string& rule) {
    const int byte = input_.Peek();
    if (byte == '\r')
      return Refuse(Line() + ": a CR byte, lines end with LF alone");
    const std::string place = Place();
    if (byte == ' ') {
      input_.Skip();
      const int next = input_.Peek();
      if (next == '\n' || next == kEnd)
        return Refuse(place + ": a trailing space, a line ends right after its last character");
    }
    return Refuse(place + ": " + Shown(byte) + ", " + rule);
  }

  // The LF that ends a line whose content is complete.
  bool LineEnd(const std::string& rule) {
    const int byte = input_.Peek();
    if (byte == kEnd)
      return Refuse("end: the last line has no line end");
    if (byte != '\n')
      return Unexpected(rule);
    input_.Skip();
    return true;
  }

  // A count of strings: plain decimal digits, at most kMaxCount.
  bool Count(int& count) {
    if (!LineStart())
      return false;
    const std::string rule = "a count is plain decimal digits alone on its line";
    const int first = input_.Peek();
    if (first == '\n')
      return Refuse(Line() + ": an empty line, " + rule);
    if (!IsDigit(first))
      return Unexpected(rule);
    const std::string place = Place();
    const DigitRun run = ReadDigits(kMaxCount);
    count = static_cast<int>(run.value);
    if (run.leading_zero)
      return Refuse(place + ": a leading zero, a count is written without one");
    if (count > kMaxCount) {
      return Refuse(Line() + ": count " + run.shown + ", a collection has at most " +
                    std::to_string(kMaxCount) + " strings");
    }
    bounds_[0].Reached(count);
    return LineEnd(rule);
  }

  // A string of 1 to kMaxLength capital letters.
  bool String() {
    if (!LineStart())
      return false;
    const std::string rule = "a string is capital letters A to Z";
    std::uint64_t length = 0;
    for (; IsCapital(input_.Peek()); input_.Skip())
      ++length;
    if (length > kMaxLength)
      return Refuse(Line() + ": " + std::to_string(length) + " letters, a string has at most " +
                    std::to_string(kMaxLength));
    if (length == 0 && input_.Peek() == '\n')
      return Refuse(Line() + ": an empty string, a string has " + std::to_string(kMinStringLength) +
                    " to " + std::to_string(kMaxLength) + " letters");
    bounds_[1].Reached(static_cast<long long>(length));
    return LineEnd(rule);
  }

  // The statement's names: n strings of k letters.
  Bound bounds_[kBounds] = {{"n", kMinCount, kMaxCount}, {"k", kMinStringLength, kMaxStringLength}};
};

}  // namespace

int main(int argc, char** argv) {
  return validator::Main<Validator>(argc, argv);
}
