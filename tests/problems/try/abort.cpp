/*
 * Ends at once with SIGABRT, reading and writing nothing.
 */
#include <cstdlib>

int main() {
  std::abort();
}
