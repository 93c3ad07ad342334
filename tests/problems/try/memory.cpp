// Asks for more than the package's 256 MiB, and uses it.
#include <cstdio>
#include <vector>

int main() {
  std::vector<char> block(512u << 20, 1);
  std::printf("%d\n", block[block.size() / 2]);
}
