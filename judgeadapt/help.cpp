#include "judgeadapt/help.h"

namespace judgeadapt {

const char* UsageLine() {
  return "usage: judgeadapt [--timeout S] [--task cover|match] [--line-ends dos|keep] "
         "PROTOCOL CHECKER ARGS...\n";
}

const char* HelpText() {
  return R"(usage: judgeadapt [--timeout S] [--task cover|match] [--line-ends dos|keep] PROTOCOL CHECKER ARGS...

Runs an unchanged coverchk or matchchk under a judge's checker protocol.
CHECKER is the path of the checker binary; its file name, coverchk or
matchchk, tells the task. Options come before PROTOCOL.

The adapter makes a private directory (mode 0700) under $TMPDIR (else /tmp),
copies the input there as "lazy.in" or "match.in" and the contestant's
output as "lazy.out" or "MATCH.OUT", runs the checker there with no
arguments and standard input from /dev/null, and removes the directory
afterwards, also when the checker is killed or the adapter is told to stop
with SIGTERM, SIGINT, SIGHUP or SIGQUIT.

PROTOCOL and ARGS:
  kattis   input answer feedback_dir < contestant_output
           Kattis, DOMjudge, the ICPC problem package format. Exit 42
           accepted, 43 wrong answer, 1 judge error. The message goes to
           feedback_dir/judgemessage.txt. Arguments after feedback_dir are
           ignored.
  testlib  input output answer [report]
           Polygon, Codeforces. Exit 0 accepted, 1 wrong answer, 3 judge
           error. The message goes to standard error and, when given, to
           the report file.
  ejudge   input output answer [report]
           As testlib, with exit 0 accepted, 5 wrong answer, 6 judge error.
  cms      input correct_output contestant_output
           Exit 0 with "1.0" on standard output and "translate:success" on
           standard error, or "0.0" and "translate:wrong"; a judge error
           exits 1 with its reason on standard error.
The answer file is accepted but not read: both checkers solve or validate
the task themselves.

Verdicts:
  coverchk exit 1                                  accepted
  coverchk exit 102                                wrong answer
  coverchk exit 101 (bad lazy.in), 103             judge error
  matchchk exit 0, last line "RESULT: Solution ACCPETED!"   accepted
  matchchk exit 102                                wrong answer
  matchchk exit 0 with any other last line (bad match.in,
    its own solver failed), 101, 103               judge error
  any other exit code, a checker killed by a signal, or one
    running past the time limit                    judge error

The message is the checker's report with its CR LF line ends made LF, cut
at 64 KiB; a judge error adds a line "judgeadapt: REASON".

Options:
  --timeout S          kill the checker's process group after S whole
                       seconds (default 10); that is a judge error
  --task cover|match   the task, whatever the checker's file name
  --line-ends dos      (default) write both files with CR LF line ends:
                       every LF that does not follow a CR becomes CR LF,
                       no other byte changes
  --line-ends keep     copy both files byte for byte
  --help               this text

Why dos is the default: the checkers read files as the system they were
written for held them, where a program writing a line end in text mode wrote
CR LF and the judges wrote "match.in" the same way. Programs built on Linux
write LF alone, which matchchk rightly rejects ("ERROR: Wrong length of
shortest string!"), and an LF-only "match.in" reads as empty strings. Use
keep only when the files already hold CR LF line ends or when bare LF bytes
must reach the checker as they are.

A usage error prints the usage line on standard error and exits with the
judge-error code of the protocol named, or 3 when no protocol is named.
)";
}

}  // namespace judgeadapt
