#include "coverchk/coverchk.h"
#include "platform/files.h"
#include "platform/output.h"

int main() {
  platform::IgnoreBrokenPipe();
  platform::PosixFiles files;
  platform::StandardOutput output;
  return coverchk::RunCoverCheck(files, output);
}
