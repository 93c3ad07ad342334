#include "matchchk/search/state_queue.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <utility>

namespace {

using matchchk::StateQueue;

// The queue against an ordered set of (Dist, state), driven as the search
// drives it: Dist never below the last one taken nor more than 50 above.
class QueueModel {
 public:
  explicit QueueModel(StateQueue& queue) : queue_(queue) { queue_.Reset(); }

  void Insert(int state, std::int32_t dist) {
    queue_.Insert(state, dist);
    order_.insert({dist, state});
    dist_[state] = dist;
  }
  void Lower(int state, std::int32_t dist) {
    queue_.Lower(state, dist_[state], dist);
    order_.erase({dist_[state], state});
    order_.insert({dist, state});
    dist_[state] = dist;
  }
  // Takes from both and tells whether they agree.
  bool TakeAgrees() {
    const int taken = queue_.TakeLeast();
    if (order_.empty())
      return taken == -1;
    const auto [dist, state] = *order_.begin();
    order_.erase(order_.begin());
    dist_.erase(state);
    last_ = dist;
    return taken == state;
  }

  bool Queued(int state) const { return dist_.count(state) != 0; }
  std::int32_t DistOf(int state) const { return dist_.at(state); }
  std::int32_t Last() const { return last_; }
  bool Empty() const { return order_.empty(); }

 private:
  StateQueue& queue_;
  std::set<std::pair<std::int32_t, int>> order_;
  std::map<int, std::int32_t> dist_;
  std::int32_t last_ = 0;
};

StateQueue queue;  // large; fixed storage as in the search

TEST(StateQueueTest, EmptyQueueGivesNothing) {
  queue.Reset();
  EXPECT_EQ(queue.TakeLeast(), -1);
}

TEST(StateQueueTest, EqualDistGoesByLowestStateWhateverTheOrderOfArrival) {
  queue.Reset();
  for (int state : {9000, 17, 4000, 10199, 0, 64, 63})
    queue.Insert(state, 7);
  queue.Insert(5, 8);
  for (int expected : {0, 17, 63, 64, 4000, 9000, 10199, 5})
    EXPECT_EQ(queue.TakeLeast(), expected);
  EXPECT_EQ(queue.TakeLeast(), -1);
}

TEST(StateQueueTest, StartStatesMayArriveHighestFirst) {
  queue.Reset();
  queue.Insert(3, 50);
  queue.Insert(2, 49);
  queue.Insert(1, 0);
  EXPECT_EQ(queue.TakeLeast(), 1);
  EXPECT_EQ(queue.TakeLeast(), 2);
  EXPECT_EQ(queue.TakeLeast(), 3);
}

// The search's first Dist is at most 50, but the contract allows any: 1020
// lands in bucket 0, ahead of 1000's bucket 31.
TEST(StateQueueTest, AfterAResetTheFirstDistMayLieFarAboveFifty) {
  queue.Reset();
  queue.Insert(7, 1000);
  queue.Insert(3, 1020);
  EXPECT_EQ(queue.TakeLeast(), 7);
  EXPECT_EQ(queue.TakeLeast(), 3);
  EXPECT_EQ(queue.TakeLeast(), -1);
}

TEST(StateQueueTest, LoweredStateLeavesItsOldDist) {
  queue.Reset();
  queue.Insert(10, 30);
  queue.Insert(20, 20);
  queue.Lower(10, 30, 20);
  EXPECT_EQ(queue.TakeLeast(), 10);
  EXPECT_EQ(queue.TakeLeast(), 20);
  EXPECT_EQ(queue.TakeLeast(), -1);
}

// A reset in the middle of a search: states left in many buckets, one
// word of a bucket emptied and another not, must all be gone.
TEST(StateQueueTest, AResetEmptiesAQueueThatStillHoldsStates) {
  queue.Reset();
  for (int dist = 0; dist <= matchchk::kMaxStringLength; ++dist) {
    queue.Insert(dist * 199, dist);
    queue.Insert(dist * 199 + 64, dist);
  }
  EXPECT_EQ(queue.TakeLeast(), 0);
  queue.Reset();
  EXPECT_EQ(queue.TakeLeast(), -1);
  queue.Insert(5000, 3);
  queue.Insert(64, 4);
  EXPECT_EQ(queue.TakeLeast(), 5000);
  EXPECT_EQ(queue.TakeLeast(), 64);
  EXPECT_EQ(queue.TakeLeast(), -1);
}

TEST(StateQueueTest, AgreesWithAnOrderedSetOverLongRuns) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> state_of(0, matchchk::kStates - 1);
  std::uniform_int_distribution<int> step(0, matchchk::kMaxStringLength);
  std::uniform_int_distribution<int> action(0, 9);
  for (int run = 0; run < 20; ++run) {
    QueueModel model(queue);
    // Dense runs crowd a few buckets; sparse ones spread over all of them.
    const int states = run % 2 == 0 ? 200 : matchchk::kStates;
    std::uniform_int_distribution<int> crowded(0, states - 1);
    for (int i = 0; i < 40; ++i) {
      const int s = states == 200 ? crowded(random) : state_of(random);
      if (!model.Queued(s))
        model.Insert(s, step(random));
    }
    // Far enough for Dist to pass the 51 buckets many times over.
    for (int op = 0; op < 30000 && !model.Empty(); ++op) {
      const int s = states == 200 ? crowded(random) : state_of(random);
      const std::int32_t dist = model.Last() + step(random);
      const int a = action(random);
      if (a < 4) {
        ASSERT_TRUE(model.TakeAgrees()) << "run " << run << ", operation " << op;
      } else if (!model.Queued(s)) {
        model.Insert(s, dist);
      } else if (dist < model.DistOf(s)) {
        model.Lower(s, dist);
      }
    }
    while (!model.Empty())
      ASSERT_TRUE(model.TakeAgrees()) << "run " << run;
    ASSERT_TRUE(model.TakeAgrees());
  }
}

}  // namespace
