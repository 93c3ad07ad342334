#include <unistd.h>

#include "matchchk/driver.h"
#include "platform/descriptor_output.h"
#include "platform/posix_files.h"
#include "platform/standard_streams.h"

int main() {
  platform::IgnoreBrokenPipe();
  platform::PosixFiles files;
  platform::DescriptorOutput output(STDOUT_FILENO);
  platform::Heap heap;
  matchchk::CheckerState state;
  return matchchk::RunMatchCheck({files, output, heap}, state);
}
