// The job thread's hand-over: one job slot, guarded by a mutex, with a
// condition both sides wait on (a job to run, a job done).
#include "platform/core/JobThread.h"

#include <utility>

namespace ww {

JobThread::~JobThread() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return !busy_; });  // what it threw goes with it
  ending_ = true;
  lock.unlock();
  if (!thread_.joinable()) return;
  changed_.notify_all();
  thread_.join();
}

void JobThread::start(std::function<void()> job) {
  wait();
#ifdef __EMSCRIPTEN__
  try {
    job();
  } catch (...) {
    thrown_ = std::current_exception();
  }
#else
  if (!thread_.joinable()) thread_ = std::thread([this] { serve(); });
  {
    std::lock_guard<std::mutex> lock(mutex_);
    job_ = std::move(job);
    busy_ = true;
  }
  changed_.notify_all();
#endif
}

void JobThread::wait() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return !busy_; });
  if (thrown_) std::rethrow_exception(std::exchange(thrown_, nullptr));
}

bool JobThread::busy() {
  std::lock_guard<std::mutex> lock(mutex_);
  return busy_;
}

void JobThread::serve() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return busy_ || ending_; });
    if (!busy_) return;
    std::function<void()> job = std::move(job_);
    lock.unlock();
    std::exception_ptr thrown;
    try {
      job();
    } catch (...) {
      thrown = std::current_exception();
    }
    lock.lock();
    thrown_ = thrown;
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace ww
