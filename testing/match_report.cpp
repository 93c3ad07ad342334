/*
 * Checks that a text is one complete run of the checker's report and collects what it tells. Lines
 * cuts the text into views, which point into the caller's text, and Parse walks them through a
 * LineCursor in the order of the stages. At each stage the report either ends, with an exit code
 * that must fit, or goes on to the next. ParseMatchReport then makes sure that no line is left
 * over.
 */
#include "testing/match_report.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "matchchk/matchchk.h"
#include "testing/match_model.h"

namespace fuzz {
namespace {

// The lines of `text`, or nothing when a line lacks its CR LF.
std::optional<std::vector<std::string_view>> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  // An empty text gives an empty list, which then fails at the separator in Parse.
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
  // Keeps a reference, so the list has to outlive the cursor.
  explicit LineCursor(const std::vector<std::string_view>& lines) : lines_(lines) {}
  bool AtEnd() const { return next_ == lines_.size(); }
  bool Take(std::string_view line) {
    if (AtEnd() || lines_[next_] != line)
      return false;
    ++next_;
    return true;
  }
  // A failed take leaves the position alone, so the caller can try the next possibility on the
  // same line.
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
    // Writing the value back refuses spellings that ParseIntegerText allows but the report must
    // not hold, such as +5, 007 or $A.
    if (!value || std::to_string(*value) != digits)
      return std::nullopt;
    ++next_;
    return value;
  }

 private:
  const std::vector<std::string_view>& lines_;
  std::size_t next_ = 0;
};

std::optional<MatchReport> Parse(LineCursor& lines, int exit_code) {
  MatchReport report;
  std::string_view line;
  if (!lines.Take(std::string(matchchk::kSeparatorWidth, '-')) ||
      !lines.Take(matchchk::kReadingInputLine))
    return std::nullopt;
  // An input that could not be used ends the report here without a verdict line, with input_read
  // still false.
  if (lines.TakeAny({matchchk::kIoErrorLine, matchchk::kCollectionSizeLine,
                     matchchk::kOutOfMemoryLine, matchchk::kInputCharacterLine},
                    line)) {
    return exit_code == matchchk::kJudgeSideFault ? std::optional(report) : std::nullopt;
  }
  if (!lines.Take(matchchk::kReadingOutputLine))
    return std::nullopt;
  report.input_read = true;
  if (lines.TakeAny({matchchk::kOutOfMemoryLine, matchchk::kIoErrorLine}, line)) {
    // The I/O error line goes with either of two exit codes, the out of memory line with just one.
    bool unread = exit_code == matchchk::kAnswerUnreadable ||
                  (line == matchchk::kIoErrorLine && exit_code == matchchk::kNotAccepted);
    return unread ? std::optional(report) : std::nullopt;
  }
  if (lines.TakeAny(
          {matchchk::kWrongLengthLine, matchchk::kMissingLineBreakLine,
           matchchk::kOutputCharacterLine, matchchk::kNoSuchStringLine,
           matchchk::kZeroLengthStringLine, matchchk::kTooManyStringsLine, matchchk::kTrashLine},
          line)) {
    return lines.Take(matchchk::kNotAcceptedLine) && exit_code == matchchk::kNotAccepted
               ? std::optional(report)
               : std::nullopt;
  }
  report.reported = lines.TakeValue(matchchk::kReportedLengthLabel);
  if (!report.reported)
    return std::nullopt;
  // A reported length of 0 has nothing to verify, so `verified` stays false on that path.
  if (*report.reported != 0) {
    if (!lines.Take(matchchk::kVerifyingLine))
      return std::nullopt;
    if (lines.TakeAny({matchchk::kEmptyRepresentationLine, matchchk::kLengthMismatchLine,
                       matchchk::kRepresentationsDifferLine},
                      line)) {
      return lines.Take(matchchk::kNotAcceptedLine) && exit_code == matchchk::kNotAccepted
                 ? std::optional(report)
                 : std::nullopt;
    }
    report.verified = true;
  }
  if (!lines.Take(matchchk::kSolvingLine))
    return std::nullopt;
  if (lines.TakeAny({matchchk::kOutOfMemoryLine, matchchk::kInternalErrorLine}, line))
    return exit_code == matchchk::kJudgeSideFault ? std::optional(report) : std::nullopt;
  report.tester = lines.TakeValue(matchchk::kTesterLengthLabel);
  if (!report.tester)
    return std::nullopt;
  // The verdict has to follow from the two lengths: 10 against 10 is accepted, 8 against 10 calls
  // for the solver line, and 12 or 0 against 10 for the refusal.
  const std::int32_t n = *report.reported;
  const std::int32_t t = *report.tester;
  if (n == t)
    return lines.Take(matchchk::kAcceptedLine) && exit_code == matchchk::kAccepted
               ? std::optional(report)
               : std::nullopt;
  if (n != 0 && (n < t || t == 0)) {
    return lines.Take(matchchk::kSolverIncorrectLine) && exit_code == matchchk::kJudgeSideFault
               ? std::optional(report)
               : std::nullopt;
  }
  return lines.Take(matchchk::kNotAcceptedLine) && exit_code == matchchk::kNotAccepted
             ? std::optional(report)
             : std::nullopt;
}

}  // namespace

std::optional<MatchReport> ParseMatchReport(std::string_view text, int exit_code) {
  std::optional<std::vector<std::string_view>> lines = Lines(text);
  if (!lines)
    return std::nullopt;
  LineCursor cursor(*lines);
  std::optional<MatchReport> report = Parse(cursor, exit_code);
  // Parse stops at the last line it expects, so anything behind it shows up here.
  if (!report || !cursor.AtEnd())
    return std::nullopt;
  return report;
}

}  // namespace fuzz
