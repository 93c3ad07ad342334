#include "coverchk/coverchk.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace coverchk {

std::int16_t C = 0;
std::int16_t R = 0;
std::array<std::array<std::int16_t, MAX_R>, MAX_C> M{};
std::array<std::int16_t, MAX_R> ok{};

namespace {

// Each verdict line with the CR LF that the old text-mode console added.
constexpr std::string_view kCantOpenInput = "Cant open input file!\r\n";
constexpr std::string_view kIncorrectInput = "Incorrect input file!\r\n";
constexpr std::string_view kCantOpenOutput = "Cant open output file!\r\n";
constexpr std::string_view kIntegerExpected = "Integer number expected!\r\n";
constexpr std::string_view kTooManyCourses = "Incorrect solution (N > C)\r\n";
constexpr std::string_view kBadCourseNumber = "Incorrect course number!\r\n";
constexpr std::string_view kRequirementMissed = "Requirement not fullfilled!\r\n";
constexpr std::string_view kCorrect = "Correct!\r\n";

constexpr unsigned char kCarriageReturn = 13;
constexpr unsigned char kEndOfFileMark = 26;  // Ctrl-Z
constexpr std::uint64_t kMagnitudeLimit = 4294967295;

constexpr int kEnd = -1;

bool IsBlank(int byte) {
  return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f';
}

bool IsDigit(int byte) {
  return byte >= '0' && byte <= '9';
}

// A file read in text mode, as the old runtime did it: CR bytes vanish and
// a Ctrl-Z ends the file. The bytes pass through one small buffer, so a
// file of any size takes the same memory.
class TextReader {
 public:
  explicit TextReader(platform::Files& files) : files_(files) {}
  ~TextReader() { Close(); }
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  bool Open(std::string_view name) {
    open_ = files_.Open(name, handle_) == 0;
    return open_;
  }

  void Close() {
    if (open_) {
      // A failed close changes no verdict.
      files_.Close(handle_);
      open_ = false;
    }
  }

  // Reads the next integer into `value`; false when there is none.
  bool ReadInteger(std::int16_t& value);

 private:
  // The next byte of the text, not consumed, or kEnd.
  int Peek();
  // Consumes the byte that Peek has just shown.
  void Skip() { ++position_; }

  platform::Files& files_;
  platform::Files::Handle handle_ = 0;
  bool open_ = false;
  bool ended_ = false;
  std::size_t position_ = 0;
  std::size_t size_ = 0;
  std::array<unsigned char, 4096> buffer_{};
};

int TextReader::Peek() {
  while (!ended_) {
    if (position_ == size_) {
      position_ = 0;
      size_ = 0;
      // A read that fails is taken as the end of the file: the number being
      // read then simply is not there.
      if (files_.Read(handle_, buffer_.data(), buffer_.size(), size_) != 0 || size_ == 0) {
        size_ = 0;
        ended_ = true;
        break;
      }
    }
    unsigned char byte = buffer_[position_];
    if (byte == kCarriageReturn) {
      ++position_;
      continue;
    }
    if (byte == kEndOfFileMark) {
      ended_ = true;
      break;
    }
    return byte;
  }
  return kEnd;
}

bool TextReader::ReadInteger(std::int16_t& value) {
  int byte = Peek();
  while (IsBlank(byte)) {
    Skip();
    byte = Peek();
  }
  bool negative = false;
  if (byte == '+' || byte == '-') {
    negative = byte == '-';
    Skip();
    byte = Peek();
  }
  if (!IsDigit(byte)) {
    return false;
  }
  std::uint64_t magnitude = 0;
  do {
    Skip();
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(byte - '0');
    if (magnitude > kMagnitudeLimit) {
      // The old runtime gave up at the digit that overflowed its 32-bit
      // accumulator; the digits after it start the next number.
      value = negative ? 0 : -1;
      return true;
    }
    byte = Peek();
  } while (IsDigit(byte));
  auto low = static_cast<std::uint16_t>(magnitude);
  if (negative) {
    low = static_cast<std::uint16_t>(0u - low);
  }
  value = static_cast<std::int16_t>(low);
  return true;
}

int Verdict(platform::Output& output, std::string_view line, int exit_code) {
  // A failed write leaves nothing else to report on; the exit code stands.
  output.Write(reinterpret_cast<const unsigned char*>(line.data()), line.size());
  return exit_code;
}

}  // namespace

int RunCoverCheck(platform::Files& files, platform::Output& output) {
  C = 0;
  R = 0;
  M = {};
  ok = {};

  TextReader in(files);
  if (!in.Open("lazy.in")) {
    return Verdict(output, kCantOpenInput, kExitBadInput);
  }
  if (!in.ReadInteger(C) || !in.ReadInteger(R)) {
    return Verdict(output, kIncorrectInput, kExitBadInput);
  }
  // The old program wrote past its tables for such counts.
  if (C > MAX_C || R > MAX_R) {
    return Verdict(output, kIncorrectInput, kExitBadInput);
  }
  for (std::int16_t i = 0; i < C; ++i) {
    for (std::int16_t j = 0; j < R; ++j) {
      if (!in.ReadInteger(M[i][j])) {
        return Verdict(output, kIncorrectInput, kExitBadInput);
      }
    }
  }
  in.Close();

  for (std::int16_t j = 0; j < R; ++j) {
    ok[j] = 0;
  }

  TextReader out(files);
  if (!out.Open("lazy.out")) {
    return Verdict(output, kCantOpenOutput, kExitNoAnswerFile);
  }
  std::int16_t N = 0;
  if (!out.ReadInteger(N)) {
    return Verdict(output, kIntegerExpected, kExitWrongAnswer);
  }
  if (N > C) {
    return Verdict(output, kTooManyCourses, kExitWrongAnswer);
  }
  for (std::int16_t i = 0; i < N; ++i) {
    std::int16_t cNum = 0;
    if (!out.ReadInteger(cNum)) {
      return Verdict(output, kIntegerExpected, kExitWrongAnswer);
    }
    if (cNum < 1 || cNum > C) {
      return Verdict(output, kBadCourseNumber, kExitWrongAnswer);
    }
    for (std::int16_t j = 0; j < R; ++j) {
      if (M[cNum - 1][j] == 1) {
        ok[j] = 1;
      }
    }
  }
  out.Close();

  for (std::int16_t j = 0; j < R; ++j) {
    if (ok[j] == 0) {
      return Verdict(output, kRequirementMissed, kExitWrongAnswer);
    }
  }
  return Verdict(output, kCorrect, kExitCorrect);
}

}  // namespace coverchk
