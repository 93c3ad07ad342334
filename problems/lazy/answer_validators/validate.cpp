// Accepts exactly the jury's answers of the cover task in the form
// coversolve writes them: a line holding N, from kMinAnswerCourses to the
// input's C, then a line of N course numbers, each from 1 to C, apart by
// single spaces (empty when N is 0), every line ended by LF (no CR
// anywhere) and nothing after. Numbers are plain decimal digits without
// leading zeros. A contestant may write far more freely: that is the
// output validator's to judge, not this program's.
//
// Called with the test's input file as its first argument and the answer
// on standard input. The reading, the messages' places, the bounds file and
// the exit codes are every task's: problems/common/input_validator.h; the
// lines of numbers, which the task's input shares:
// problems/common/number_lines.h.
// The package's answer validator is this file joined with those and the
// facts by tools/amalgamate.
#include <cstddef>
#include <string>

#include "problems/common/input_validator.h"
#include "problems/common/number_lines.h"
#include "task_facts.h"

namespace {

using validator::Bound;
using validator::Input;
using validator::kEnd;

class Validator : public validator::NumberLines {
 public:
  Validator() : NumberLines("answer") {}
  const Bound* bounds() const { return bounds_; }
  static constexpr std::size_t kBounds = 1;

  // C, the first number of the input.
  bool TakeInput(Input& input) {
    std::string word;
    long long courses = 0;
    if (!validator::NextWord(input, word) || !validator::WordValue(word, kMaxCourses, courses))
      return Refuse("C is not its first number, as the input validator requires");
    courses_ = static_cast<int>(courses);
    bounds_[0].high = courses_;
    return true;
  }

 private:
  bool Read() override {
    const std::string c = "C = " + std::to_string(courses_);
    int count = 0;
    std::string shown;
    std::string place;
    const std::string first = "the first line holds N";
    if (!LineStart(first, 1) || !Digits(courses_, count, shown, place))
      return false;
    if (count > courses_)
      return Refuse(place + ": N = " + shown + ", the answer names at most " + c + " courses");
    if (!LineEnd(first, 1))
      return false;
    bounds_[0].Reached(count);
    const std::string second =
        "the second line holds the N = " + std::to_string(count) + " course numbers";
    if (!LineStart(second, count))
      return false;
    for (int i = 1; i <= count; ++i) {
      int course = 0;
      if (!Digits(courses_, course, shown, place))
        return false;
      if (course < 1 || course > courses_)
        return Refuse(place + ": course " + shown + ", a course number is from 1 to " + c);
      if (!(i < count ? Separator(second, i) : LineEnd(second, i)))
        return false;
    }
    if (count == 0 && !LineEnd(second, 0))
      return false;
    if (input_.Peek() != kEnd)
      return Refuse(Line() + ": a line after the course numbers, the answer ends with them");
    return true;
  }

  int courses_ = 0;
  // The statement's name: N, at most the input's C.
  Bound bounds_[kBounds] = {{"N", kMinAnswerCourses, kMaxCourses}};
};

}  // namespace

int main(int argc, char** argv) {
  return validator::AnswerMain<Validator>(argc, argv);
}
