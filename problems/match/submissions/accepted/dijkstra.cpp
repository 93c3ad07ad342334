// Shortest common string by Dijkstra's algorithm. A state is the part of one
// side's last string that the other side has not matched yet: which side is
// ahead, which of its strings, and from which offset. Its distance is the
// length written on the side ahead.
#include <algorithm>
#include <iostream>
#include <queue>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int kMaxLength = 50;

struct Step {
  int from = -1;   // the state before, -1 for the first string
  int side = 0;    // the side that appended a string
  int string = 0;  // which string it appended
};

}  // namespace

int main() {
  std::vector<std::string> sides[2];
  for (auto& side : sides) {
    int count = 0;
    std::cin >> count;
    side.resize(count);
    for (auto& s : side)
      std::cin >> s;
  }
  const int per_side = static_cast<int>(std::max(sides[0].size(), sides[1].size()));
  auto id = [&](int side, int string, int offset) {
    return (side * per_side + string) * (kMaxLength + 1) + offset;
  };
  const int states = 2 * per_side * (kMaxLength + 1);
  std::vector<long> dist(states, -1);
  std::vector<Step> how(states);
  std::vector<bool> done(states, false);
  using Entry = std::tuple<long, int, int, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
  auto offer = [&](long d, int side, int string, int offset, Step step) {
    const int s = id(side, string, offset);
    if (dist[s] >= 0 && dist[s] <= d)
      return;
    dist[s] = d;
    how[s] = step;
    queue.emplace(d, side, string, offset);
  };
  for (int i = 0; i < static_cast<int>(sides[0].size()); ++i)
    offer(static_cast<long>(sides[0][i].size()), 0, i, 0, Step{-1, 0, i});

  long best = 0;
  std::vector<Step> steps;
  while (!queue.empty() && steps.empty()) {
    const auto [d, side, string, offset] = queue.top();
    queue.pop();
    const int s = id(side, string, offset);
    if (done[s])
      continue;
    done[s] = true;
    const std::string rest = sides[side][string].substr(offset);
    const int other = 1 - side;
    for (int j = 0; j < static_cast<int>(sides[other].size()); ++j) {
      const std::string& w = sides[other][j];
      const Step step{s, other, j};
      if (w == rest) {
        best = d;
        for (Step at = step;; at = how[at.from]) {
          steps.push_back(at);
          if (at.from < 0)
            break;
        }
        break;
      }
      if (w.size() < rest.size() && rest.compare(0, w.size(), w) == 0)
        offer(d, side, string, offset + static_cast<int>(w.size()), step);
      else if (w.size() > rest.size() && w.compare(0, rest.size(), rest) == 0)
        offer(d + static_cast<long>(w.size() - rest.size()), other, j,
              static_cast<int>(rest.size()), step);
    }
  }

  std::cout << best << "\n";
  if (best == 0)
    return 0;
  std::string lines[2];
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
    std::string& line = lines[it->side];
    line += (line.empty() ? "" : "+") + sides[it->side][it->string];
  }
  std::cout << lines[0] << "\n" << lines[1] << "\n";
}
