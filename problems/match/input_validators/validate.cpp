// Accepts exactly the inputs of the match task that matchchk reads as meant
// and gives a verdict on, as an organiser writes them: for each of the two
// collections a count from 0 to kMaxCount in plain decimal digits without
// leading zeros, then that many strings of 1 to kMaxStringLength capital
// letters (the task's facts, in task_facts.h), every line ended
// by LF (no CR anywhere), nothing after the second collection. An empty
// string is refused because it makes every answer 0.
//
// The input streams through a fixed buffer, so any size costs the same
// memory. The first fault ends the run with one line on standard error that
// names its place and the rule broken. Exit 42 accepts, 43 refuses. With
// --constraints_file FILE an accepted input writes the bounds it reached
// there.
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

#include "task_facts.h"

namespace {

constexpr int kAccept = 42;
constexpr int kRefuse = 43;
// Neither: the run itself failed.
constexpr int kUsage = 1;
constexpr std::uint64_t kMaxLength = kMaxStringLength;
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

bool IsCapital(int byte) {
  return byte >= 'A' && byte <= 'Z';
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
    const bool valid = Collections();
    // A failed read looks like the end of the input, so it overrides.
    if (input_.failed())
      return Refuse("standard input: a read failed");
    return valid;
  }

  const std::string& fault() const { return fault_; }
  const Bound* bounds() const { return bounds_; }
  static constexpr std::size_t kBounds = 2;

 private:
  bool Collections() {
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

  std::string Line() const { return "line " + std::to_string(input_.line()); }
  std::string Place() const { return Line() + " column " + std::to_string(input_.column()); }

  bool Refuse(std::string message) {
    fault_ = std::move(message);
    return false;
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
    std::string digits;
    const char* cut = "";
    count = 0;
    while (IsDigit(input_.Peek())) {
      const int digit = input_.Peek() - '0';
      if (digits.size() < kShownDigits)
        digits += static_cast<char>('0' + digit);
      else
        cut = "...";
      if (count <= kMaxCount)
        count = count * 10 + digit;
      input_.Skip();
    }
    if (first == '0' && digits.size() > 1)
      return Refuse(place + ": a leading zero, a count is written without one");
    if (count > kMaxCount) {
      return Refuse(Line() + ": count " + digits + cut + ", a collection has at most " +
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
      return Refuse(Line() + ": an empty string, a string has 1 to " + std::to_string(kMaxLength) +
                    " letters");
    bounds_[1].Reached(static_cast<long long>(length));
    return LineEnd(rule);
  }

  Input input_;
  std::string fault_;
  // The statement's names: n strings of k letters.
  Bound bounds_[kBounds] = {{"n", 0, kMaxCount}, {"k", 1, kMaxStringLength}};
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
