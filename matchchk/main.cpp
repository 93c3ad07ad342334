#include "matchchk/driver.h"

int main() {
  platform::IgnoreBrokenPipe();
  platform::PosixFiles files;
  platform::StandardOutput output;
  platform::Heap heap;
  matchchk::CheckerState state;
  return matchchk::RunMatchCheck({files, output, heap}, state);
}
