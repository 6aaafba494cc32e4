// The job thread: jobs run one at a time off the caller's thread, wait()
// sees their work done and what they threw, and the thread outlives no job.
#include "platform/core/JobThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace ww {
namespace {

TEST(JobThread, RunsEachJobOnItsOwnThreadAndWaitSeesItsWork) {
  JobThread jobs;
  std::vector<int> done;  // written by the jobs only: the next start() waits for the one before
  std::thread::id ranOn;
  for (int i = 0; i < 50; ++i)
    jobs.start([&done, &ranOn, i] {
      done.push_back(i);
      ranOn = std::this_thread::get_id();
    });
  jobs.wait();
  EXPECT_FALSE(jobs.busy());
  ASSERT_EQ(done.size(), 50u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(done[static_cast<size_t>(i)], i);
#ifndef __EMSCRIPTEN__
  EXPECT_NE(ranOn, std::this_thread::get_id());
#endif
}

TEST(JobThread, WaitThrowsWhatTheJobThrewOnceAndTheThreadGoesOn) {
  JobThread jobs;
  jobs.start([] { throw std::runtime_error("gather failed"); });
  EXPECT_THROW(jobs.wait(), std::runtime_error);
  EXPECT_NO_THROW(jobs.wait());
  int ran = 0;
  jobs.start([&ran] { ran = 1; });
  jobs.wait();
  EXPECT_EQ(ran, 1);
}

TEST(JobThread, EndingWaitsForTheJobInHand) {
  std::atomic<bool> finished{false};
  {
    JobThread jobs;
    jobs.start([&finished] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      finished = true;
    });
  }
  EXPECT_TRUE(finished);
}

}  // namespace
}  // namespace ww
