/*
 * Runs matchchk once with its report on standard output, ignoring broken pipes before the first
 * write, and returns its exit code.
 */
#include <unistd.h>

#include "matchchk/matchchk.h"
#include "platform/descriptor_output.h"
#include "platform/posix_files.h"
#include "platform/standard_streams.h"

int main() {
  platform::IgnoreBrokenPipe();
  platform::PosixFiles files;
  platform::DescriptorOutput output(STDOUT_FILENO);
  return matchchk::RunMatchCheck(files, output);
}
