/*
 * Runs the cover check on real files and standard output, exiting with its verdict's code.
 */
#include <unistd.h>

#include "coverchk/coverchk.h"
#include "platform/files.h"
#include "platform/output.h"

int main() {
  platform::IgnoreBrokenPipe();
  platform::PosixFiles files;
  platform::DescriptorOutput output(STDOUT_FILENO);
  return coverchk::RunCoverCheck(files, output);
}
