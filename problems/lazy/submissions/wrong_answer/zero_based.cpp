// Names every course, but counts the courses from 0.
#include <iostream>

int main() {
  int courses = 0;
  std::cin >> courses;
  std::cout << courses << "\n";
  for (int c = 0; c < courses; ++c)
    std::cout << c << (c + 1 < courses ? " " : "\n");
}
