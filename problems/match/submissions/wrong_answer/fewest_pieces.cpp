// Breadth-first search over the unmatched rest of the side ahead: it finds
// the common string written with the fewest pieces, which need not be the
// shortest one.
#include <iostream>
#include <map>
#include <queue>
#include <string>
#include <utility>
#include <vector>

// Each state is a side ahead plus its unmatched letters, and each piece appended moves one step,
// so states leave the queue in order of pieces used, not letters written.
int main() {
  std::vector<std::string> sides[2];
  for (auto& side : sides) {
    int count = 0;
    std::cin >> count;
    side.resize(count);
    for (auto& s : side)
      std::cin >> s;
  }

  // (side ahead, rest) -> (the state before, the piece that led here)
  using State = std::pair<int, std::string>;
  // Doubles as the visited set: emplace refuses a state already present, so a state is queued once
  // and keeps the predecessor that reached it first.
  std::map<State, std::pair<State, std::pair<int, int>>> parent;
  std::queue<State> queue;
  for (int i = 0; i < static_cast<int>(sides[0].size()); ++i) {
    const State start{0, sides[0][i]};
    // Side -1 marks a state with no predecessor and stops the walk back. A repeated string is
    // refused here and queued once.
    if (parent.emplace(start, std::make_pair(State{-1, ""}, std::make_pair(0, i))).second)
      queue.push(start);
  }
  std::vector<std::pair<int, int>> pieces;
  while (!queue.empty() && pieces.empty()) {
    const State at = queue.front();
    queue.pop();
    const int other = 1 - at.first;
    for (int j = 0; j < static_cast<int>(sides[other].size()) && pieces.empty(); ++j) {
      const std::string& w = sides[other][j];
      const std::string& rest = at.second;
      State next;
      if (w == rest) {
        pieces.emplace_back(other, j);
        // The closing piece is already stored, so this walk adds the earlier ones from last to
        // first, which is why the output loop runs in reverse.
        for (State s = at; s.first >= 0; s = parent[s].first)
          pieces.push_back(parent[s].second);
        break;
      }
      // With rest "ABC", piece "AB" leaves "C" and the same side ahead. With rest "AB", piece
      // "ABC" leaves "C" but puts the other side ahead.
      if (w.size() < rest.size() && rest.compare(0, w.size(), w) == 0)
        next = {at.first, rest.substr(w.size())};
      else if (w.size() > rest.size() && w.compare(0, rest.size(), rest) == 0)
        next = {other, w.substr(rest.size())};
      else
        continue;
      if (parent.emplace(next, std::make_pair(at, std::make_pair(other, j))).second)
        queue.push(next);
    }
  }

  std::string lines[2];
  for (auto it = pieces.rbegin(); it != pieces.rend(); ++it)
    lines[it->first] += (lines[it->first].empty() ? "" : "+") + sides[it->first][it->second];
  // Plus signs only separate pieces, so "AB+C" counts 3. If the queue ran dry, both lines are
  // empty and 0 is printed alone.
  std::size_t letters = 0;
  for (char c : lines[0])
    letters += c != '+';
  std::cout << letters << "\n";
  if (letters > 0)
    std::cout << lines[0] << "\n" << lines[1] << "\n";
}
