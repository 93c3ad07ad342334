// Reads the table and keeps taking the course that meets the most
// requirements not yet met, until every requirement is met.
#include <iostream>
#include <vector>

int main() {
  int courses = 0;
  int requirements = 0;
  std::cin >> courses >> requirements;
  std::vector<std::vector<int>> meets(courses, std::vector<int>(requirements));
  for (auto& row : meets)
    for (int& value : row)
      std::cin >> value;

  std::vector<bool> met(requirements, false);
  std::vector<int> chosen;
  for (;;) {
    int best = -1;
    int best_gain = 0;
    for (int c = 0; c < courses; ++c) {
      int gain = 0;
      for (int r = 0; r < requirements; ++r)
        gain += meets[c][r] == 1 && !met[r];
      if (gain > best_gain) {
        best = c;
        best_gain = gain;
      }
    }
    if (best < 0)
      break;
    chosen.push_back(best + 1);
    for (int r = 0; r < requirements; ++r)
      met[r] = met[r] || meets[best][r] == 1;
  }

  std::cout << chosen.size() << "\n";
  for (std::size_t i = 0; i < chosen.size(); ++i)
    std::cout << (i ? " " : "") << chosen[i];
  std::cout << "\n";
}
