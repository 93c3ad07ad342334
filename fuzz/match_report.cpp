/*
 * Checks that a report has a form the checker can write and that its exit code fits, and extracts
 * how far the run got. The text is first split into CR LF lines; a cursor then walks them while
 * Parse follows the checker's stages in order, each stage either ending the report with an error
 * or leading to the next. A line out of place, a wrong exit code or lines left over at the end all
 * give nullopt. The result therefore tells a malformed report from a well-formed one that stopped
 * early.
 */
#include "fuzz/match_report.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "matchchk/driver.h"
#include "tests/reference/match_model.h"

namespace fuzz {
namespace {

constexpr std::string_view kIoError = "ERROR: I/O error occured!";
constexpr std::string_view kOutOfMemory = "ERROR: Out of memory!";
constexpr std::string_view kNotAccepted = "RESULT: Solution NOT accepted!";

// The lines of `text`, or nothing when a line lacks its CR LF.
std::optional<std::vector<std::string_view>> Lines(std::string_view text) {
  // The views point into `text`, which has to outlive them. A lone LF does not end a line and
  // stays inside it.
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::size_t end = text.find("\r\n");
    if (end == std::string_view::npos)
      return std::nullopt;
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 2);
  }
  return lines;
}

// Reads the lines one by one.
class LineCursor {
 public:
  // Keeps a reference, so the vector has to outlive the cursor. A Take that fails leaves the
  // position alone, which lets Parse try one alternative after another on the same line.
  explicit LineCursor(const std::vector<std::string_view>& lines) : lines_(lines) {}
  bool AtEnd() const { return next_ == lines_.size(); }
  bool Take(std::string_view line) {
    if (AtEnd() || lines_[next_] != line)
      return false;
    ++next_;
    return true;
  }
  bool TakeAny(std::initializer_list<std::string_view> choices, std::string_view& taken) {
    if (AtEnd() || std::find(choices.begin(), choices.end(), lines_[next_]) == choices.end())
      return false;
    taken = lines_[next_++];
    return true;
  }
  // A label and a decimal integer, as WriteInteger writes it.
  std::optional<std::int32_t> TakeValue(std::string_view label) {
    if (AtEnd() || !lines_[next_].starts_with(label))
      return std::nullopt;
    std::string_view digits = lines_[next_].substr(label.size());
    std::optional<std::int32_t> value = reference::ParseIntegerText(digits);
    // The round trip through to_string refuses other spellings of a number: "007" would come back
    // as "7" and so does not match.
    if (!value || std::to_string(*value) != digits)
      return std::nullopt;
    ++next_;
    return value;
  }

 private:
  const std::vector<std::string_view>& lines_;
  std::size_t next_ = 0;
};

// Fills the report stage by stage, so the fields set at a return show which stages were passed. It
// does not check that the lines are used up; ParseMatchReport does.
std::optional<MatchReport> Parse(LineCursor& lines, int exit_code) {
  MatchReport report;
  std::string_view line;
  if (!lines.Take(std::string(matchchk::kSeparatorWidth, '-')) ||
      !lines.Take("Reading input file..."))
    return std::nullopt;
  if (lines.TakeAny({kIoError, "ERROR: The size of collection is wrong!", kOutOfMemory,
                     "ERROR: Wrong character in input!"},
                    line)) {
    return exit_code == 101 ? std::optional(report) : std::nullopt;
  }
  if (!lines.Take("Reading output file..."))
    return std::nullopt;
  report.input_read = true;
  if (lines.TakeAny({kOutOfMemory, kIoError}, line)) {
    // An I/O error here may come with 102 or 103, a lack of memory with 103 alone.
    bool unread = exit_code == 103 || (line == kIoError && exit_code == 102);
    return unread ? std::optional(report) : std::nullopt;
  }
  if (lines.TakeAny(
          {"ERROR: Wrong length of shortest string!", "ERROR: Missing line break in output!",
           "ERROR: Wrong character in output!", "ERROR: String in representation does not exist!",
           "ERROR: Zero-length string in representation!",
           "ERROR: Too many strings in representation!", "ERROR: Trash in the end of file!"},
          line)) {
    return lines.Take(kNotAccepted) && exit_code == 102 ? std::optional(report) : std::nullopt;
  }
  report.reported = lines.TakeValue("The length of solution: ");
  if (!report.reported)
    return std::nullopt;
  // A reported length of 0 has no verifying stage, so `verified` is left as it was and says
  // nothing about such an answer.
  if (*report.reported != 0) {
    if (!lines.Take("Verifying the solution..."))
      return std::nullopt;
    if (lines.TakeAny({"ERROR: Representation is empty!",
                       "ERROR: Reported length of shortest string found does not match the "
                       "length of representation!",
                       "ERROR: Representations do not match!"},
                      line)) {
      return lines.Take(kNotAccepted) && exit_code == 102 ? std::optional(report) : std::nullopt;
    }
    report.verified = true;
  }
  if (!lines.Take("Solving the task..."))
    return std::nullopt;
  if (lines.TakeAny({kOutOfMemory, "ERROR: Internal error in solver!"}, line))
    return exit_code == 101 ? std::optional(report) : std::nullopt;
  report.tester = lines.TakeValue("Tester's solution's length: ");
  if (!report.tester)
    return std::nullopt;
  // With t = 3, n = 3 is accepted, n = 5 is not accepted (102), and n = 2 blames the solver (101),
  // since a verified answer beat it. With t = 0, a verified n = 4 blames the solver too. An n of 0
  // was not verified, so against t = 3 it is simply not accepted.
  const std::int32_t n = *report.reported;
  const std::int32_t t = *report.tester;
  if (n == t)
    return lines.Take("RESULT: Solution ACCPETED!") && exit_code == 0 ? std::optional(report)
                                                                      : std::nullopt;
  if (n != 0 && (n < t || t == 0)) {
    return lines.Take("ERROR: Solver is incorrect!") && exit_code == 101 ? std::optional(report)
                                                                         : std::nullopt;
  }
  return lines.Take(kNotAccepted) && exit_code == 102 ? std::optional(report) : std::nullopt;
}

}  // namespace

std::optional<MatchReport> ParseMatchReport(std::string_view text, int exit_code) {
  std::optional<std::vector<std::string_view>> lines = Lines(text);
  if (!lines)
    return std::nullopt;
  LineCursor cursor(*lines);
  std::optional<MatchReport> report = Parse(cursor, exit_code);
  // A report that goes on after its closing line is out of form as well.
  if (!report || !cursor.AtEnd())
    return std::nullopt;
  return report;
}

}  // namespace fuzz
