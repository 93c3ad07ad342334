// Writes on and on.
#include <cstdio>

int main() {
  for (;;)
    std::fputs("1 2 3 4 5 6 7 8 9 10\n", stdout);
}
