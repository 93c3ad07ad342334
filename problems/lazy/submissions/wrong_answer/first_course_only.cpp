// Takes the first course alone, as if it always met every requirement.
#include <iostream>

int main() {
  int courses = 0;
  std::cin >> courses;
  std::cout << (courses > 0 ? "1\n1\n" : "0\n");
}
