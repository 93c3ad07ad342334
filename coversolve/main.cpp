/*
 * Hands the cover solver to the shared command-line runner as a function, along with the tool's
 * name, the input's name, the help text and two failure descriptions. What RunTool returns becomes
 * the exit status.
 */
#include "coverchk/coverchk.h"
#include "coversolve/solve.h"
#include "solver_cli/solver_cli.h"

namespace {

// A raw string, so its quotes and line breaks are printed as typed. The samples with a line number
// repeat wording built in coversolve/solve.cpp, and 200 is MAX_C, so a change to either needs one
// here too.
constexpr std::string_view kHelp =
    R"(usage: coversolve [--line-ends dos|keep] [--version] [--help] [FILE|-]

Reads a lazy.in (FILE, or standard input when FILE is absent or -) under
the reading rules of coverchk and writes an answer that coverchk accepts,
as lazy.out, to standard output with LF line ends: the number N of
courses, then the N course numbers on one line. For each requirement not
yet met it takes the first course that meets it, so no course is named
twice; the answer need not be the smallest.

FILE is opened by its path as given and must be a regular file.

Options:
  --line-ends dos    (default) read the input as judgeadapt gives it to
                     coverchk: every LF that does not follow a CR is read
                     as CR LF
  --line-ends keep   read the bytes as they are
                     (coverchk drops every CR, so both read alike)
  --version          the version
  --help             this text

A fault is one line on standard error that names the input (its path, or
"standard input") and the cause, for example
  lazy.in: No such file or directory
  lazy.in: line 3: 'x' where the value of course 2 for requirement 3 should begin
  lazy.in: line 2: the input ends before the value of course 1 for requirement 3
  lazy.in: line 1: C = 201, coverchk takes at most 200 courses
  lazy.in: requirement 3 is met by no course, so coverchk accepts no answer
Lines are counted by LF bytes.
)";

}  // namespace

int main(int argc, char** argv) {
  // The braces fill the description by position, so order matters. The two texts tell of the
  // outcomes for which RunCoverSolve returns kInputRefused and kNoAnswer.
  return solver_cli::RunTool(
      {"coversolve", coverchk::kInputFileName, kHelp,
       "the input cannot be read, or coverchk would find it\n\"Incorrect input file!\"",
       "some requirement is met by no course, or standard output\nrefused the answer",
       coversolve::RunCoverSolve},
      argc, argv);
}
