// A thread of its own that runs one job at a time: start() hands a job over
// and returns at once, wait() returns once it is done (and throws what it
// threw). On a software rasteriser the renderer draws each scene on one
// while the caller's thread goes on with the next frame. The browser build
// has no threads: there start() runs the job before it returns.
#pragma once
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace ww {

class JobThread {
 public:
  JobThread() = default;
  ~JobThread();  // waits for the job in hand, then ends the thread
  JobThread(const JobThread&) = delete;
  JobThread& operator=(const JobThread&) = delete;

  // Waits for the job before, if any, then starts this one.
  void start(std::function<void()> job);
  void wait();
  bool busy();

 private:
  void serve();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::function<void()> job_;
  std::exception_ptr thrown_;
  bool busy_ = false;
  bool ending_ = false;
  std::thread thread_;  // started with the first job
};

}  // namespace ww
