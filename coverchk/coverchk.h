#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/finding.h"
#include "platform/output.h"

namespace coverchk {

// The most courses and requirements a table may hold. Every integer of the
// check is signed 16-bit, as on the old target.
inline constexpr std::int16_t MAX_C = 200;
inline constexpr std::int16_t MAX_R = 100;

// The task input and the contestant's answer, under the names the check
// asks for.
inline constexpr std::string_view kInputFileName = "lazy.in";
inline constexpr std::string_view kAnswerFileName = "lazy.out";

// The exit codes of the verdicts, named as matchchk's of the same meaning.
enum ExitCode : int {
  kAccepted = 1,
  kJudgeSideFault = 101,  // "lazy.in" is missing or malformed
  kNotAccepted = 102,
  kAnswerUnreadable = 103,  // "lazy.out" cannot be opened
};

// "lazy.in" as the check reads it: M[i][j] is the value given for course
// i+1 and requirement j+1.
struct TaskTable {
  std::int16_t C = 0;
  std::int16_t R = 0;
  std::array<std::array<std::int16_t, MAX_R>, MAX_C> M;
};

// Why and where reading "lazy.in" stopped, for a tool that tells its user;
// the check prints "Cant open input file!" or "Incorrect input file!".
struct InputFault {
  enum class Kind {
    kNone,
    kCantOpen,
    kNoNumber,  // Found stands where a digit should
    kTooLarge,  // C above MAX_C or R above MAX_R
  };
  Kind Cause = Kind::kNone;
  // The integer at fault in reading order: 0 is C, 1 is R, 2 + i * R + j the
  // value of course i+1 and requirement j+1.
  int Index = 0;
  std::uint64_t Line = 0;  // counted from 1 by LFs; CRs are not in the text
  int Found = -1;          // a byte, or -1 at the end of the file
  // Where the integer at fault begins, or where one should have: its line
  // and column when lines are counted. With the bytes there, up to a few
  // more than a finding shows.
  platform::Place At;
  std::string Bytes;
};

// Reads "lazy.in" through `files` into `table` as the check does: C and R,
// then C times R values, course after course; the file is closed after.
// With `count_lines` the fault's Line, and the line and column of At, are
// given, at the cost of counting the LFs as the bytes are read.
InputFault ReadTaskTable(platform::Files& files, TaskTable& table, bool count_lines = false);

// Reads "lazy.in" and "lazy.out" through `files`, writes the one verdict
// line to `output` and returns the exit code. It sets every table it reads
// first, so it may run many times in one process.
int RunCoverCheck(platform::Files& files, platform::Output& output);
// The same, and where it rejects, what it found into `finding` (when not
// null), its place with the line and the column.
int RunCoverCheck(platform::Files& files, platform::Output& output, platform::Finding* finding);

}  // namespace coverchk
