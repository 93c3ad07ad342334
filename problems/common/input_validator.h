// What every task's validators share, of its input and of its answers:
// standard input a byte at a time with the place of the next byte, the one
// fault that ends a run, the bounds a file reached as BAPCtools asks for
// them, and main with its exit codes. A task's input_validators/validate.cpp
// adds its rules as a Reader that defines Read(), bounds() and kBounds, and
// its main returns Main<Rules>(argc, argv); its
// answer_validators/validate.cpp does the same with TakeInput() too, which
// reads what the answer's rules need of the test's input, and returns
// AnswerMain<Rules>(argc, argv). tools/amalgamate joins one of them with
// this file and the task's facts into the one source a judge compiles
// alone, so this stays standard C++17 that needs no other file of the
// project.
//
// The input streams through a fixed buffer, so any size costs the same
// memory. The first fault ends the run with one line on standard error that
// names its place and the rule broken. Exit 42 accepts, 43 refuses. With
// --constraints_file FILE an accepted file writes the bounds it reached
// there.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>

namespace validator {

// The exit codes of problemtools' input validators.
constexpr int kAccept = 42;
constexpr int kRefuse = 43;
// Neither: the run itself failed.
constexpr int kUsage = 1;
constexpr int kEnd = -1;
// A number longer than this is shown cut, so that a message stays a line.
constexpr std::size_t kShownDigits = 20;

// A file, standard input unless told, a byte at a time, with the place of
// the next byte.
class Input {
 public:
  explicit Input(std::FILE* file = stdin) : file_(file) {}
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
    size_ = std::fread(buffer_, 1, sizeof buffer_, file_);
    failed_ = std::ferror(file_) != 0;
    ended_ = size_ == 0;
    return !ended_;
  }

  std::FILE* file_;
  unsigned char buffer_[64 * 1024];
  std::size_t at_ = 0;
  std::size_t size_ = 0;
  bool ended_ = false;
  bool failed_ = false;
  long long line_ = 1;
  long long column_ = 1;
};

inline bool IsDigit(int byte) {
  return byte >= '0' && byte <= '9';
}

// The next word of a file that the input validator has vetted already,
// blanks skipped: false at its end.
inline bool NextWord(Input& input, std::string& word) {
  word.clear();
  while (input.Peek() == ' ' || input.Peek() == '\n')
    input.Skip();
  for (int byte = input.Peek(); byte != kEnd && byte != ' ' && byte != '\n'; byte = input.Peek()) {
    word += static_cast<char>(byte);
    input.Skip();
  }
  return !word.empty();
}

// A vetted word as a number: false unless it is plain digits up to `max`.
inline bool WordValue(const std::string& word, long long max, long long& value) {
  value = 0;
  for (const char digit : word) {
    if (!IsDigit(digit) || value > (max - (digit - '0')) / 10)
      return false;
    value = value * 10 + (digit - '0');
  }
  return !word.empty();
}

// A byte as a message shows it.
inline std::string Shown(int byte) {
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
inline bool WriteBounds(const char* path, const Bound* bounds, std::size_t count) {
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

// The input and the fault, for a task's rules to read the one and set the
// other.
class Reader {
 public:
  Reader() = default;
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;
  virtual ~Reader() = default;

  // True when the whole input is valid; else fault() tells why.
  bool Valid() {
    const bool valid = Read();
    // A failed read looks like the end of the input, so it overrides.
    if (input_.failed())
      return Refuse("standard input: a read failed");
    return valid;
  }

  const std::string& fault() const { return fault_; }

 protected:
  // The task's rules over the whole input: false at the first fault, which
  // Refuse has told.
  virtual bool Read() = 0;

  std::string Line() const { return "line " + std::to_string(input_.line()); }
  std::string Place() const { return Line() + " column " + std::to_string(input_.column()); }

  bool Refuse(std::string message) {
    fault_ = std::move(message);
    return false;
  }

  // A run of decimal digits, from the next byte, which is one, on.
  struct DigitRun {
    long long value;    // their number, or more than the `max` read with
    std::string shown;  // the digits as a message shows them
    bool leading_zero;  // a zero stands before other digits
  };
  DigitRun ReadDigits(long long max) {
    DigitRun run{0, "", input_.Peek() == '0'};
    std::size_t digits = 0;
    while (IsDigit(input_.Peek())) {
      const int digit = input_.Peek() - '0';
      if (digits < kShownDigits)
        run.shown += static_cast<char>('0' + digit);
      ++digits;
      if (run.value <= max)
        run.value = run.value * 10 + digit;
      input_.Skip();
    }
    if (digits > kShownDigits)
      run.shown += "...";
    run.leading_zero = run.leading_zero && digits > 1;
    return run;
  }

  Input input_;

 private:
  std::string fault_;
};

// Judges the whole of standard input by `rules`, and writes the bounds it
// reached to `bounds_file` unless that is null.
template <class Rules>
int Judge(Rules& rules, const char* bounds_file) {
  if (!rules.Valid()) {
    std::fprintf(stderr, "%s\n", rules.fault().c_str());
    return kRefuse;
  }
  if (bounds_file != nullptr && !WriteBounds(bounds_file, rules.bounds(), Rules::kBounds)) {
    std::fprintf(stderr, "%s: the bounds cannot be written\n", bounds_file);
    return kUsage;
  }
  return kAccept;
}

// The file that --constraints_file names, or null; false when the option
// lacks it. Judges pass arguments of their own, which are no concern here.
inline bool BoundsFile(int argc, char** argv, const char*& bounds_file) {
  bounds_file = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) != "--constraints_file")
      continue;
    if (i + 1 == argc) {
      std::fprintf(stderr, "--constraints_file: the file name is missing\n");
      return false;
    }
    bounds_file = argv[++i];
  }
  return true;
}

// An input validator: Rules, a Reader, judges the whole of standard input.
template <class Rules>
int Main(int argc, char** argv) {
  const char* bounds_file = nullptr;
  if (!BoundsFile(argc, argv, bounds_file))
    return kUsage;
  Rules rules;
  return Judge(rules, bounds_file);
}

// An answer validator, called as `validate INPUT [ARGUMENTS] < ANSWER`:
// Rules, a Reader, takes what it needs of the test's input by
// TakeInput(Input&), which is false with fault() set when the file is not
// as the input validator lets it be, and then judges the answer on
// standard input.
template <class Rules>
int AnswerMain(int argc, char** argv) {
  const char* bounds_file = nullptr;
  if (!BoundsFile(argc, argv, bounds_file))
    return kUsage;
  if (argc < 2 || std::string(argv[1]) == "--constraints_file") {
    std::fprintf(stderr, "the test's input file is not named, it is the first argument\n");
    return kUsage;
  }
  std::FILE* file = std::fopen(argv[1], "rb");
  if (file == nullptr) {
    std::fprintf(stderr, "%s: cannot be opened\n", argv[1]);
    return kUsage;
  }
  Rules rules;
  bool taken = false;
  {
    Input input(file);
    taken = rules.TakeInput(input) && !input.failed();
  }
  std::fclose(file);
  if (!taken) {
    std::fprintf(stderr, "%s: %s\n", argv[1],
                 rules.fault().empty() ? "a read failed" : rules.fault().c_str());
    return kUsage;
  }
  return Judge(rules, bounds_file);
}

}  // namespace validator
