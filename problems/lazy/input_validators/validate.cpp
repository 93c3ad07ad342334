// Accepts exactly the inputs of the course task that coverchk reads as
// meant and that some answer can satisfy: "C R" with C from 0 to 200 and R
// from 0 to 100, then C lines of R values 0 or 1 apart by single spaces,
// every line ended by CR LF, nothing after the table, and every requirement
// met by some course. Exit 42 accepts, 43 refuses.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kAccept = 42;
constexpr int kRefuse = 43;
constexpr int kMaxCourses = 200;
constexpr int kMaxRequirements = 100;

class Text {
 public:
  explicit Text(std::string text) : text_(std::move(text)) {}

  bool Take(const std::string& expected) {
    if (text_.compare(at_, expected.size(), expected) != 0)
      return false;
    at_ += expected.size();
    return true;
  }
  // Plain decimal digits without leading zeros, at most `max`.
  bool Number(int max, int& value) {
    const std::size_t start = at_;
    value = 0;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9' && value <= max)
      value = value * 10 + (text_[at_++] - '0');
    const std::size_t digits = at_ - start;
    return digits > 0 && (digits == 1 || text_[start] != '0') && value <= max;
  }
  bool AtEnd() const { return at_ == text_.size(); }

 private:
  std::string text_;
  std::size_t at_ = 0;
};

bool Valid(Text& text) {
  int courses = 0;
  int requirements = 0;
  if (!text.Number(kMaxCourses, courses) || !text.Take(" ") ||
      !text.Number(kMaxRequirements, requirements) || !text.Take("\r\n"))
    return false;
  std::vector<bool> met(requirements, false);
  for (int c = 0; c < courses; ++c) {
    for (int r = 0; r < requirements; ++r) {
      if (r > 0 && !text.Take(" "))
        return false;
      if (text.Take("1"))
        met[r] = true;
      else if (!text.Take("0"))
        return false;
    }
    if (!text.Take("\r\n"))
      return false;
  }
  for (bool m : met)
    if (!m)
      return false;
  return text.AtEnd();
}

}  // namespace

int main() {
  Text text{
      std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>())};
  if (Valid(text))
    return kAccept;
  std::fputs("not a valid lazy.in\n", stderr);
  return kRefuse;
}
