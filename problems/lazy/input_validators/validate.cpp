// Accepts exactly the inputs of the cover task that coverchk reads as
// meant and that some answer can satisfy, as an organiser writes them: "C R"
// with C from 0 to kMaxCourses and R from 0 to kMaxRequirements (the task's
// facts, in task_facts.h), then C lines of R values 0 or 1
// apart by single spaces, every line ended by LF (no CR anywhere), nothing
// after the table, and every requirement met by some course. Numbers are
// plain decimal digits without leading zeros.
//
// The reading, the messages' places, the bounds file and the exit codes are
// every task's: problems/common/input_validator.h; the lines of numbers,
// which the task's answers share: problems/common/number_lines.h. The package's
// validator is this file joined with those and the facts by
// tools/amalgamate.
#include <cstddef>
#include <string>
#include <vector>

#include "problems/common/input_validator.h"
#include "problems/common/number_lines.h"
#include "task_facts.h"

namespace {

using validator::Bound;
using validator::IsDigit;
using validator::kEnd;
using validator::kShownDigits;

class Validator : public validator::NumberLines {
 public:
  Validator() : NumberLines("input") {}
  const Bound* bounds() const { return bounds_; }
  static constexpr std::size_t kBounds = 2;

 private:
  bool Read() override {
    int courses = 0;
    int requirements = 0;
    const std::string header = "the first line holds C and R";
    if (!LineStart(header, 2) || !Number(kMaxCourses, "courses", courses) ||
        !Separator(header, 1) || !Number(kMaxRequirements, "requirements", requirements) ||
        !LineEnd(header, 2))
      return false;
    bounds_[0].Reached(courses);
    bounds_[1].Reached(requirements);
    std::vector<bool> met(static_cast<std::size_t>(requirements), false);
    const std::string course_line = "a course line holds R = " + std::to_string(requirements);
    for (int c = 0; c < courses; ++c) {
      if (!LineStart(course_line, requirements))
        return false;
      for (int r = 1; r <= requirements; ++r) {
        bool meets = false;
        if (!Value(meets))
          return false;
        if (!(r < requirements ? Separator(course_line, r) : LineEnd(course_line, r)))
          return false;
        if (meets)
          met[static_cast<std::size_t>(r - 1)] = true;
      }
      if (requirements == 0 && !LineEnd(course_line, 0))
        return false;
    }
    if (input_.Peek() != kEnd)
      return Refuse(Line() + ": a line after the last course, the input ends with the table");
    for (int r = 0; r < requirements; ++r) {
      if (!met[static_cast<std::size_t>(r)])
        return Refuse("requirement " + std::to_string(r + 1) +
                      ": no course meets it, every requirement is met by some course");
    }
    return true;
  }

  // Plain decimal digits of a value at most `max`, told as `what`.
  bool Number(int max, const char* what, int& value) {
    std::string shown;
    std::string place;
    if (!Digits(max, value, shown, place))
      return false;
    if (value > max)
      return Refuse(Line() + ": " + shown + " " + what + ", the table has at most " +
                    std::to_string(max));
    return true;
  }

  // A table value, 0 or 1.
  bool Value(bool& meets) {
    if (!IsDigit(input_.Peek()))
      return Unexpected("the values are 0 or 1");
    const std::string place = Place();
    std::string digits;
    const char* cut = "";
    while (IsDigit(input_.Peek())) {
      if (digits.size() < kShownDigits)
        digits += static_cast<char>(input_.Peek());
      else
        cut = "...";
      input_.Skip();
    }
    if (digits != "0" && digits != "1")
      return Refuse(place + ": a value of " + digits + cut + ", the values are 0 or 1");
    meets = digits == "1";
    return true;
  }

  // The statement's names.
  Bound bounds_[kBounds] = {{"C", kMinCourses, kMaxCourses},
                            {"R", kMinRequirements, kMaxRequirements}};
};

}  // namespace

int main(int argc, char** argv) {
  return validator::Main<Validator>(argc, argv);
}
