/*
 * Builds a cover greedily from the table that coverchk's own reader delivers, so both programs
 * agree on what the input says. A failed read is reported first, then a malformed table, then a
 * requirement that no course meets; the answer is written only once every requirement is met, so a
 * refused input leaves the answer stream untouched.
 */
#include "coversolve/solve.h"

#include <cstdint>
#include <vector>

#include "coverchk/coverchk.h"
#include "solver_cli/solver_cli.h"

namespace coversolve {
namespace {

constexpr int kCtrlZ = 26;

// The integer at `index` in reading order, as a message names it.
std::string Integer(int index, int requirements) {
  if (index == 0)
    return "the number of courses";
  if (index == 1)
    return "the number of requirements";
  // With 3 requirements, index 7 gives value 5: course 5 / 3 + 1 = 2, requirement 5 % 3 + 1 = 3.
  // The divisor is positive here, since the reader reaches a table value only when R is above 0.
  const int value = index - 2;
  return "the value of course " + std::to_string(value / requirements + 1) + " for requirement " +
         std::to_string(value % requirements + 1);
}

std::string Describe(const coverchk::InputFault& fault, const coverchk::TaskTable& table,
                     const std::string& source) {
  using Kind = coverchk::InputFault::Kind;
  const std::string line = source + ": line " + std::to_string(fault.Line) + ": ";
  switch (fault.Cause) {
    case Kind::kCantOpen:
      return source + ": cannot be opened";
    case Kind::kNoNumber: {
      const std::string what = Integer(fault.Index, table.R);
      if (fault.Found < 0)
        return line + "the input ends before " + what;
      // The reader leaves a Ctrl-Z unread and reports it as the byte found, so it differs from -1,
      // the real end of the input.
      if (fault.Found == kCtrlZ)
        return line + "a Ctrl-Z byte, which ends the text, before " + what;
      return line + solver_cli::Shown(fault.Found) + " where " + what + " should begin";
    }
    case Kind::kTooLarge:
      if (fault.Index == 0)
        return line + "C = " + std::to_string(table.C) + ", coverchk takes at most " +
               std::to_string(coverchk::MAX_C) + " courses";
      return line + "R = " + std::to_string(table.R) + ", coverchk takes at most " +
             std::to_string(coverchk::MAX_R) + " requirements";
    case Kind::kNone:
      break;
  }
  return "";
}

// The answer's lines: N, then the N course numbers.
std::string AnswerText(const std::vector<int>& courses, std::int16_t course_count) {
  // coverchk wants N <= C, so with a negative C (and nothing to meet) the
  // answer that names no course is C itself.
  const int count =
      courses.empty() && course_count < 0 ? course_count : static_cast<int>(courses.size());
  std::string text = std::to_string(count) + "\n";
  for (std::size_t i = 0; i < courses.size(); ++i) {
    if (i > 0)
      text += ' ';
    text += std::to_string(courses[i]);
  }
  return text + "\n";
}

}  // namespace

int RunCoverSolve(platform::FileView& files, const std::string& source, platform::LineEnds,
                  platform::Output& messages, platform::Output& answer) {
  coverchk::TaskTable table;
  // True turns on the line counting that Describe's messages rely on.
  const coverchk::InputFault fault = coverchk::ReadTaskTable(files, table, true);
  // The reader takes a failed read for the end of the file; it is not.
  if (files.read_failure()) {
    platform::WriteText(messages, files.read_failure()->source + ": " +
                                      platform::DescribeError(files.read_failure()->error) + "\n");
    return solver_cli::kInputRefused;
  }
  if (fault.Cause != coverchk::InputFault::Kind::kNone) {
    platform::WriteText(messages, Describe(fault, table, source) + "\n");
    return solver_cli::kInputRefused;
  }

  const auto& [C, R, M] = table;
  // A negative R passes the reader, and cast to size_t it would ask for a huge vector.
  std::vector<bool> met(static_cast<std::size_t>(R > 0 ? R : 0), false);
  std::vector<int> courses;
  for (int r = 0; r < R; ++r) {
    if (met[static_cast<std::size_t>(r)])
      continue;
    int course = 0;
    // Only the value 1 counts as met, just as in coverchk; a 2 or a -1 does not.
    while (course < C && M[static_cast<std::size_t>(course)][static_cast<std::size_t>(r)] != 1)
      ++course;
    if (course >= C) {
      platform::WriteText(messages, source + ": requirement " + std::to_string(r + 1) +
                                        " is met by no course, so coverchk accepts no answer\n");
      return solver_cli::kNoAnswer;
    }
    // Courses are numbered from 1 in the answer. This one cannot be in the list already, or
    // requirement r would be marked met, so the count never exceeds C.
    courses.push_back(course + 1);
    // Marks all that the course meets, later requirements included: if course 1 meets 1 and 3, the
    // outer loop skips 3.
    for (int k = 0; k < R; ++k)
      met[static_cast<std::size_t>(k)] =
          met[static_cast<std::size_t>(k)] ||
          M[static_cast<std::size_t>(course)][static_cast<std::size_t>(k)] == 1;
  }
  if (platform::WriteText(answer, AnswerText(courses, C)) != 0) {
    platform::WriteText(messages, "standard output: the answer cannot be written\n");
    return solver_cli::kNoAnswer;
  }
  return solver_cli::kSuccess;
}

}  // namespace coversolve
