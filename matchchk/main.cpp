#include <unistd.h>

#include "matchchk/driver.h"

int main() {
  platform::IgnoreBrokenPipe();
  platform::PosixFiles files;
  platform::DescriptorOutput output(STDOUT_FILENO);
  platform::Heap heap;
  matchchk::CheckerState state;
  return matchchk::RunMatchCheck({files, output, heap}, state);
}
