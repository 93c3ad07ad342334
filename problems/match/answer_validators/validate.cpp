// Accepts exactly the jury's answers of the match task in the form
// matchsolve writes them, with LF line ends: a line holding the length L in
// plain decimal digits without leading zeros; unless L is 0, two lines
// more, the writing in each collection as words joined by single '+' signs,
// each word 1 to as many capital letters as the longest string of its
// collection, the words of each line L letters together; every line ended
// by LF (no CR anywhere) and nothing after. A contestant may write far more
// freely: that is the output validator's to judge, not this program's.
//
// Called with the test's input file as its first argument and the answer
// on standard input. The reading, the messages' places, the bounds file and
// the exit codes are every task's: problems/common/input_validator.h. The
// package's answer validator is this file joined with that one and the
// facts by tools/amalgamate.
#include <cstddef>
#include <string>

#include "problems/common/input_validator.h"
#include "task_facts.h"

namespace {

using validator::Bound;
using validator::Input;
using validator::IsDigit;
using validator::kEnd;
using validator::kShownDigits;
using validator::Shown;

// More than any writing spells: the checker takes 10200 words of at most
// kMaxStringLength letters a line.
constexpr long long kMaxLength = 1000000000;

bool IsCapital(int byte) {
  return byte >= 'A' && byte <= 'Z';
}

class Validator : public validator::Reader {
 public:
  const Bound* bounds() const { return bounds_; }
  static constexpr std::size_t kBounds = 1;

  // The longest string of each collection.
  bool TakeInput(Input& input) {
    for (long long& longest : longest_) {
      std::string word;
      long long count = 0;
      if (!validator::NextWord(input, word) || !validator::WordValue(word, kMaxCount, count))
        return Refuse(
            "a collection does not begin with its count, as the input validator"
            " requires");
      for (long long i = 0; i < count; ++i) {
        if (!validator::NextWord(input, word))
          return Refuse("a collection has fewer strings than its count");
        longest = word.size() > static_cast<std::size_t>(longest)
                      ? static_cast<long long>(word.size())
                      : longest;
      }
    }
    return true;
  }

 private:
  bool Read() override {
    long long length = 0;
    if (!Length(length))
      return false;
    if (length != 0 && (!Writing(1, length) || !Writing(2, length)))
      return false;
    if (input_.Peek() != kEnd)
      return Refuse(Line() +
                    (length == 0 ? ": a line after the length 0" : ": a line after the writings") +
                    ", the answer ends there");
    return true;
  }

  // The line is there: false at the end of the answer.
  bool LineStart() {
    if (input_.Peek() == kEnd)
      return Refuse(Line() + ": missing, the answer ends early");
    return true;
  }

  // The next byte, within a line, breaks `rule`.
  bool Unexpected(const std::string& rule) {
    const int byte = input_.Peek();
    if (byte == '\r')
      return Refuse(Line() + ": a CR byte, lines end with LF alone");
    if (byte == kEnd)
      return Refuse("end: the last line has no line end");
    return Refuse(Place() + ": " + Shown(byte) + ", " + rule);
  }

  // The LF that ends a line whose content is complete.
  bool LineEnd(const std::string& rule) {
    if (input_.Peek() != '\n')
      return Unexpected(rule);
    input_.Skip();
    return true;
  }

  // The first line: L in plain decimal digits.
  bool Length(long long& length) {
    if (!LineStart())
      return false;
    const std::string rule = "the first line holds L in plain decimal digits alone";
    const int first = input_.Peek();
    if (first == '\n')
      return Refuse(Line() + ": an empty line, " + rule);
    if (!IsDigit(first))
      return Unexpected(rule);
    const std::string place = Place();
    const DigitRun run = ReadDigits(kMaxLength);
    length = run.value;
    if (run.leading_zero)
      return Refuse(place + ": a leading zero, L is written without one");
    if (length > kMaxLength)
      return Refuse(place + ": L = " + run.shown + ", longer than any writing can be");
    return LineEnd(rule);
  }

  // The writing in collection `side`: words joined by single '+' signs,
  // `length` letters in all.
  bool Writing(int side, long long length) {
    if (!LineStart())
      return false;
    const long long longest = longest_[side - 1];
    const std::string collection = "collection " + std::to_string(side);
    const std::string rule =
        "the writing in " + collection + " is capital letters A to Z joined by single '+' signs";
    long long letters = 0;
    for (;;) {
      const std::string place = Place();
      long long word = 0;
      for (; IsCapital(input_.Peek()); input_.Skip())
        ++word;
      if (word == 0)
        return input_.Peek() == '+' || input_.Peek() == '\n'
                   ? Refuse(place + ": an empty word, " + rule)
                   : Unexpected(rule);
      if (word > longest)
        return Refuse(place + ": a word of " + std::to_string(word) + " letters, the longest of " +
                      collection + " has " + std::to_string(longest));
      bounds_[0].Reached(word);
      letters += word;
      if (input_.Peek() != '+')
        break;
      input_.Skip();
    }
    if (!LineEnd(rule))
      return false;
    if (letters != length)
      return Refuse("line " + std::to_string(input_.line() - 1) + ": " + std::to_string(letters) +
                    " letters, the writing has L = " + std::to_string(length));
    return true;
  }

  long long longest_[2] = {0, 0};
  // The statement's name: a word is a string of k letters.
  Bound bounds_[kBounds] = {{"k", kMinStringLength, kMaxStringLength}};
};

}  // namespace

int main(int argc, char** argv) {
  return validator::AnswerMain<Validator>(argc, argv);
}
