// Accepts exactly the inputs of the match task that matchchk reads as meant
// and gives a verdict on: for each of the two collections a count from 0
// to 100, then that many strings of 1 to 50 capital letters, every line
// ended by CR LF, nothing after the second collection. An empty string is
// refused because it makes every answer 0. Exit 42 accepts, 43 refuses.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <utility>

namespace {

constexpr int kAccept = 42;
constexpr int kRefuse = 43;
constexpr int kMaxCount = 100;
constexpr std::size_t kMaxLength = 50;

class Lines {
 public:
  explicit Lines(std::string text) : text_(std::move(text)) {}

  // The next line without its CR LF; false when none ends with CR LF.
  bool Next(std::string& line) {
    const std::size_t end = text_.find("\r\n", at_);
    if (end == std::string::npos)
      return false;
    line = text_.substr(at_, end - at_);
    at_ = end + 2;
    return true;
  }
  bool AtEnd() const { return at_ == text_.size(); }

 private:
  std::string text_;
  std::size_t at_ = 0;
};

// A count written as plain decimal digits without leading zeros.
bool ReadCount(Lines& lines, int& count) {
  std::string line;
  if (!lines.Next(line) || line.empty() || line.size() > 3)
    return false;
  if (line.size() > 1 && line[0] == '0')
    return false;
  count = 0;
  for (char c : line) {
    if (c < '0' || c > '9')
      return false;
    count = count * 10 + (c - '0');
  }
  return count <= kMaxCount;
}

bool ReadString(Lines& lines) {
  std::string line;
  if (!lines.Next(line) || line.empty() || line.size() > kMaxLength)
    return false;
  for (char c : line)
    if (c < 'A' || c > 'Z')
      return false;
  return true;
}

bool Valid(Lines& lines) {
  for (int side = 0; side < 2; ++side) {
    int count = 0;
    if (!ReadCount(lines, count))
      return false;
    for (int i = 0; i < count; ++i)
      if (!ReadString(lines))
        return false;
  }
  return lines.AtEnd();
}

}  // namespace

int main() {
  std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
  Lines lines(std::move(text));
  if (Valid(lines))
    return kAccept;
  std::fputs("not a valid match.in\n", stderr);
  return kRefuse;
}
