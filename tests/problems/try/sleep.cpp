// Waits past any time limit without working.
#include <chrono>
#include <thread>

int main() {
  std::this_thread::sleep_for(std::chrono::hours(1));
}
