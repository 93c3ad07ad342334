/*
 * Describes matchsolve to solver_cli::RunTool: its name, input name, help, two failure texts and
 * Solve as the function to run. Solve adds a heap to the channels it is given and leaves the work
 * to matchsolve::RunMatchSolve, whose exit code it returns.
 */
#include <string>

#include "matchchk/matchchk.h"
#include "matchsolve/solve.h"
#include "platform/file_view.h"
#include "platform/heap.h"
#include "solver_cli/solver_cli.h"

namespace {

// The sample faults repeat wording that DescribeFault in solve.cpp puts together, including the
// limit of 100 taken there from kMaxStrings, so a change on that side has to be copied here by
// hand.
constexpr std::string_view kHelp =
    R"(usage: matchsolve [--line-ends dos|keep] [--version] [--help] [FILE|-]

Reads a match.in (FILE, or standard input when FILE is absent or -) under
the reading rules of matchchk and writes the optimal answer, as matchchk
expects it in MATCH.OUT, to standard output with CR LF line ends: the
length and, unless it is 0, one representation in each collection.

FILE is opened by its path as given and must be a regular file.

Options:
  --line-ends dos    (default) read the input as judgeadapt gives it to
                     matchchk: every LF that does not follow a CR is read
                     as CR LF, so an input written with LF line ends gets
                     the answer the judge's checker computes
  --line-ends keep   read the bytes as they are, as matchchk reads a
                     match.in it finds itself
  --version          the version
  --help             this text

A fault of the input is one line on standard error that names the input
(its path, or "standard input") and the cause, for example
  match.in: No such file or directory
  match.in: line 4: 'a' is not a capital letter
  match.in: line 1: "2x" is not a number
  match.in: line 1: 99999999999 does not fit in 32 bits
  match.in: line 3: count 101, a collection holds 0 to 100 strings
Lines are counted as matchchk reads them: a CR, alone or before an LF,
ends a line. A solver that runs short of memory gives matchchk's own line
"ERROR: Out of memory!", and an answer that cannot be written
"ERROR: Cannot write the answer!", each with CR LF.
)";

// The braces fill SolveChannels by position. messages and answer have the same type, so swapping
// them would still compile and send the answer to the message channel.
int Solve(platform::FileView& files, const std::string& source, platform::LineEnds line_ends,
          platform::Output& messages, platform::Output& answer) {
  // Lives for this one call, which is enough: the answer is written before RunMatchSolve returns.
  platform::Heap heap;
  return matchsolve::RunMatchSolve({files, messages, answer, heap, source, line_ends});
}

}  // namespace

int main(int argc, char** argv) {
  return solver_cli::RunTool({"matchsolve", matchchk::kInputFileName, kHelp,
                              "the input cannot be read or breaks matchchk's reading rules",
                              "the solver gave up or standard output refused it", Solve},
                             argc, argv);
}
