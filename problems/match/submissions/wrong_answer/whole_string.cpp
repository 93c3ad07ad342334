// Looks for two strings, one of each collection, that give the same string
// when repeated, and writes that string itself on both lines instead of
// the strings it is made of.
#include <iostream>
#include <numeric>
#include <string>
#include <vector>

int main() {
  std::vector<std::string> sides[2];
  for (auto& side : sides) {
    int count = 0;
    std::cin >> count;
    side.resize(count);
    for (auto& s : side)
      std::cin >> s;
  }
  std::string best;
  for (const std::string& a : sides[0]) {
    for (const std::string& b : sides[1]) {
      if (a.empty() || b.empty() || a + b != b + a)
        continue;
      std::string common;
      const std::size_t length = std::lcm(a.size(), b.size());
      while (common.size() < length)
        common += a;
      if (best.empty() || common.size() < best.size())
        best = common;
    }
  }
  std::cout << best.size() << "\n";
  if (!best.empty())
    std::cout << best << "\n" << best << "\n";
}
