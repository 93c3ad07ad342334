// Names every course, but forgets to write how many come first.
#include <iostream>

int main() {
  int courses = 0;
  std::cin >> courses;
  for (int c = 1; c <= courses; ++c)
    std::cout << c << (c < courses ? " " : "\n");
}
