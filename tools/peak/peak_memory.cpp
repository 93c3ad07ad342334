// Runs a program and writes its peak resident memory in kilobytes to a
// file. A child's peak counts the memory of the process it was forked
// from, so this one is linked statically and stays small: the figure is
// then the program's own. The program dies with this one, and a signal
// that ends the program ends this one too, so a caller sees its end as
// its own.
//
// usage: peak_memory RESULT_FILE PROGRAM [ARGUMENT...]; exits with the
// program's exit code, 127 when it could not be started.

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: peak_memory RESULT_FILE PROGRAM [ARGUMENT...]\n", stderr);
    return 2;
  }
  const pid_t self = getpid();
  const pid_t pid = fork();
  if (pid < 0)
    return 127;
  if (pid == 0) {
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != self)
      _exit(127);
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid)
    return 127;
  std::FILE* result = std::fopen(argv[1], "w");
  if (result == nullptr)
    return 127;
  std::fprintf(result, "%ld\n", usage.ru_maxrss);
  if (std::fclose(result) != 0)
    return 127;
  if (WIFSIGNALED(status)) {
    signal(WTERMSIG(status), SIG_DFL);
    raise(WTERMSIG(status));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 127;
}
