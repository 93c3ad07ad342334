// Accepts exactly the inputs of the course task that coverchk reads as
// meant and that some answer can satisfy, as an organiser writes them: "C R"
// with C from 0 to kMaxCourses and R from 0 to kMaxRequirements (the task's
// facts, in task_facts.h), then C lines of R values 0 or 1
// apart by single spaces, every line ended by LF (no CR anywhere), nothing
// after the table, and every requirement met by some course. Numbers are
// plain decimal digits without leading zeros.
//
// The input streams through a fixed buffer, so any size costs the same
// memory. The first fault ends the run with one line on standard error that
// names its place and the rule broken. Exit 42 accepts, 43 refuses. With
// --constraints_file FILE an accepted input writes the bounds it reached
// there.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "task_facts.h"

namespace {

constexpr int kAccept = 42;
constexpr int kRefuse = 43;
// Neither: the run itself failed.
constexpr int kUsage = 1;
constexpr int kEnd = -1;
// A number longer than this is shown cut, so that a message stays a line.
constexpr std::size_t kShownDigits = 20;

// Standard input a byte at a time, with the place of the next byte.
class Input {
 public:
  Input() = default;
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // The next byte, not consumed, or kEnd.
  int Peek() {
    if (at_ == size_ && !Refill())
      return kEnd;
    return buffer_[at_];
  }
  // Consumes the byte Peek has just given.
  void Skip() {
    if (buffer_[at_++] == '\n') {
      ++line_;
      column_ = 1;
    } else {
      ++column_;
    }
  }
  long long line() const { return line_; }
  long long column() const { return column_; }
  bool failed() const { return failed_; }

 private:
  bool Refill() {
    if (ended_)
      return false;
    at_ = 0;
    size_ = std::fread(buffer_, 1, sizeof buffer_, stdin);
    failed_ = std::ferror(stdin) != 0;
    ended_ = size_ == 0;
    return !ended_;
  }

  unsigned char buffer_[64 * 1024];
  std::size_t at_ = 0;
  std::size_t size_ = 0;
  bool ended_ = false;
  bool failed_ = false;
  long long line_ = 1;
  long long column_ = 1;
};

bool IsDigit(int byte) {
  return byte >= '0' && byte <= '9';
}

// A byte as a message shows it.
std::string Shown(int byte) {
  if (byte == ' ')
    return "a space";
  if (byte == '\t')
    return "a tab";
  if (byte > ' ' && byte < 127)
    return std::string("'") + static_cast<char>(byte) + "'";
  char hex[16];
  std::snprintf(hex, sizeof hex, "byte 0x%02X", static_cast<unsigned>(byte));
  return hex;
}

// The least and greatest value a bound took over the input, written for
// BAPCtools' `bt constraints` (`--constraints_file FILE`) as its own
// validators write them: one line per bound, "PLACE NAME HIT_LOW HIT_HIGH
// MIN MAX LOW HIGH", HIT_LOW and HIT_HIGH 1 when the value reached a limit.
struct Bound {
  const char* name;
  long long low;
  long long high;
  long long min = 0;
  long long max = 0;
  bool seen = false;

  void Reached(long long value) {
    min = seen && min < value ? min : value;
    max = seen && max > value ? max : value;
    seen = true;
  }
};

// False when the file cannot be written.
bool WriteBounds(const char* path, const Bound* bounds, std::size_t count) {
  std::FILE* file = std::fopen(path, "w");
  if (file == nullptr)
    return false;
  bool written = true;
  for (std::size_t i = 0; i < count; ++i) {
    const Bound& bound = bounds[i];
    if (bound.seen &&
        std::fprintf(file, "validate.cpp:%s %s %d %d %lld %lld %lld %lld\n", bound.name, bound.name,
                     bound.min == bound.low ? 1 : 0, bound.max == bound.high ? 1 : 0, bound.min,
                     bound.max, bound.low, bound.high) < 0)
      written = false;
  }
  return std::fclose(file) == 0 && written;
}

class Validator {
 public:
  // True when the whole input is valid; else fault() tells why.
  bool Valid() {
    const bool valid = Table();
    // A failed read looks like the end of the input, so it overrides.
    if (input_.failed())
      return Refuse("standard input: a read failed");
    return valid;
  }

  const std::string& fault() const { return fault_; }
  const Bound* bounds() const { return bounds_; }
  static constexpr std::size_t kBounds = 2;

 private:
  bool Table() {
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

  std::string Line() const { return "line " + std::to_string(input_.line()); }
  std::string Place() const { return Line() + " column " + std::to_string(input_.column()); }

  bool Refuse(std::string message) {
    fault_ = std::move(message);
    return false;
  }

  // A line of `values` values is there and, when it should hold any, not
  // empty.
  bool LineStart(const std::string& rule, int values) {
    const int byte = input_.Peek();
    if (byte == kEnd)
      return Refuse(Line() + ": missing, the input ends early");
    if (byte == '\n' && values > 0)
      return Refuse(Line() + ": an empty line, " + rule);
    return true;
  }

  // The next byte, within a line, breaks `rule`.
  bool Unexpected(const std::string& rule) {
    const int byte = input_.Peek();
    if (byte == '\r')
      return Refuse(Line() + ": a CR byte, lines end with LF alone");
    if (byte == kEnd)
      return Refuse(Place() + ": missing, the input ends early");
    if (byte == ' ')
      return Refuse(Place() + ": a leading space, a line begins with its first value");
    return Refuse(Place() + ": " + Shown(byte) + ", " + rule);
  }

  // Plain decimal digits of a value at most `max`, told as `what`.
  bool Number(int max, const char* what, int& value) {
    const int first = input_.Peek();
    if (!IsDigit(first))
      return Unexpected("numbers are plain decimal digits");
    const std::string place = Place();
    std::string digits;
    const char* cut = "";
    value = 0;
    while (IsDigit(input_.Peek())) {
      const int digit = input_.Peek() - '0';
      if (digits.size() < kShownDigits)
        digits += static_cast<char>('0' + digit);
      else
        cut = "...";
      if (value <= max)
        value = value * 10 + digit;
      input_.Skip();
    }
    if (first == '0' && digits.size() > 1)
      return Refuse(place + ": a leading zero, numbers are written without one");
    if (value > max) {
      return Refuse(Line() + ": " + digits + cut + " " + what + ", the table has at most " +
                    std::to_string(max));
    }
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

  // The single space after value `count` of a line that holds more.
  bool Separator(const std::string& rule, int count) {
    const int byte = input_.Peek();
    if (byte == '\n')
      return Refuse(Place() + ": the line ends after " + Values(count) + ", " + rule);
    if (byte != ' ')
      return Unexpected("numbers are plain decimal digits");
    input_.Skip();
    const int next = input_.Peek();
    if (next == ' ')
      return Refuse(Place() + ": two spaces, values are apart by single spaces");
    if (next == '\n' || next == kEnd)
      return TrailingSpace();
    return true;
  }

  // The LF after the last of `count` values of a line.
  bool LineEnd(const std::string& rule, int count) {
    const int byte = input_.Peek();
    if (byte == '\n') {
      input_.Skip();
      return true;
    }
    if (byte == kEnd)
      return Refuse("end: the last line has no line end");
    if (byte != ' ')
      return Unexpected(count == 0 ? rule : "numbers are plain decimal digits");
    input_.Skip();
    const int next = input_.Peek();
    if (next == '\n' || next == kEnd)
      return TrailingSpace();
    return Refuse(Place() + ": more than " + Values(count) + ", " + rule);
  }

  // The space just consumed ends its line.
  bool TrailingSpace() {
    return Refuse(Line() + " column " + std::to_string(input_.column() - 1) +
                  ": a trailing space, a line ends right after its last value");
  }

  static std::string Values(int count) {
    return std::to_string(count) + (count == 1 ? " value" : " values");
  }

  Input input_;
  std::string fault_;
  // The statement's names.
  Bound bounds_[kBounds] = {{"C", 0, kMaxCourses}, {"R", 0, kMaxRequirements}};
};

}  // namespace

int main(int argc, char** argv) {
  // Judges pass arguments of their own, which are no concern here.
  const char* bounds_file = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) != "--constraints_file")
      continue;
    if (i + 1 == argc) {
      std::fprintf(stderr, "--constraints_file: the file name is missing\n");
      return kUsage;
    }
    bounds_file = argv[++i];
  }
  Validator validator;
  if (!validator.Valid()) {
    std::fprintf(stderr, "%s\n", validator.fault().c_str());
    return kRefuse;
  }
  if (bounds_file != nullptr && !WriteBounds(bounds_file, validator.bounds(), Validator::kBounds)) {
    std::fprintf(stderr, "%s: the bounds cannot be written\n", bounds_file);
    return kUsage;
  }
  return kAccept;
}
