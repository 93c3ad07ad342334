/*
 * Judges a pair of files in one pass: counts and table from the input, then the course list from
 * the answer, with the first fault met deciding line and exit code. Both files go through Numbers,
 * so the range checks see values already wrapped to 16 bits. The order of the checks is part of
 * the result: a malformed input is named even when the output file is missing as well.
 */
#include "testing/cover_model.h"

#include <cstdint>
#include <vector>

namespace reference {
namespace {

// The integers of a file read in text mode: CR bytes vanish and a Ctrl-Z
// ends the text.
class Numbers {
 public:
  explicit Numbers(std::string_view bytes) {
    for (char c : bytes) {
      if (c == 26)
        break;
      if (c != 13)
        text_ += c;
    }
  }

  // The next integer, modulo 65536 as signed 16 bits, or nothing.
  std::optional<std::int16_t> Next() {
    // CR needs no place among the blanks, since the constructor has dropped it.
    while (at_ < text_.size() &&
           std::string_view(" \t\n\v\f").find(text_[at_]) != std::string_view::npos)
      ++at_;
    bool negative = false;
    if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-'))
      negative = text_[at_++] == '-';
    if (at_ >= text_.size() || !IsDigit(text_[at_]))
      return std::nullopt;
    std::uint64_t magnitude = 0;
    while (at_ < text_.size() && IsDigit(text_[at_])) {
      magnitude = magnitude * 10 + static_cast<std::uint64_t>(text_[at_++] - '0');
      // A magnitude beyond 32 bits ends the number at the digit that passed.
      if (magnitude > 0xFFFFFFFFull)
        return static_cast<std::int16_t>(negative ? 0 : -1);
    }
    // The low 16 bits alone count: 65537 gives 1 and 40000 gives -25536.
    const auto low = static_cast<std::uint16_t>(negative ? 0 - magnitude : magnitude);
    return static_cast<std::int16_t>(low);
  }

 private:
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  std::string text_;
  std::size_t at_ = 0;
};

CoverVerdict Verdict(const char* text, int exit_code) {
  return {std::string(text) + "\r\n", exit_code};
}

}  // namespace

CoverVerdict ExpectedCoverVerdict(const std::optional<std::string_view>& in,
                                  const std::optional<std::string_view>& out) {
  if (!in)
    return Verdict("Cant open input file!", 101);
  Numbers input(*in);
  std::optional<std::int16_t> c = input.Next();
  // A missing first count leaves r empty too, so testing r covers both.
  std::optional<std::int16_t> r = c ? input.Next() : std::nullopt;
  // Counts beyond the tables are refused as a malformed input.
  if (!r || *c > 200 || *r > 100)
    return Verdict("Incorrect input file!", 101);
  const int courses = *c;
  const int requirements = *r;
  // A negative count passes the test above; it is clamped to 0 here and its loop does not run.
  std::vector<std::vector<bool>> satisfies(std::max(courses, 0),
                                           std::vector<bool>(std::max(requirements, 0)));
  for (int i = 0; i < courses; ++i) {
    for (int j = 0; j < requirements; ++j) {
      std::optional<std::int16_t> value = input.Next();
      if (!value)
        return Verdict("Incorrect input file!", 101);
      satisfies[i][j] = *value == 1;
    }
  }
  if (!out)
    return Verdict("Cant open output file!", 103);
  Numbers answer(*out);
  std::optional<std::int16_t> n = answer.Next();
  if (!n)
    return Verdict("Integer number expected!", 102);
  // A negative N gets through and names no course, so the answer then stands or falls with the
  // requirements alone.
  if (*n > courses)
    return Verdict("Incorrect solution (N > C)", 102);
  std::vector<bool> met(std::max(requirements, 0));
  // Naming a course twice changes nothing, and text behind the N numbers is not read.
  for (int k = 0; k < *n; ++k) {
    std::optional<std::int16_t> course = answer.Next();
    if (!course)
      return Verdict("Integer number expected!", 102);
    if (*course < 1 || *course > courses)
      return Verdict("Incorrect course number!", 102);
    for (int j = 0; j < requirements; ++j)
      met[j] = met[j] || satisfies[*course - 1][j];
  }
  for (int j = 0; j < requirements; ++j) {
    if (!met[j])
      return Verdict("Requirement not fullfilled!", 102);
  }
  return Verdict("Correct!", 1);
}

}  // namespace reference
