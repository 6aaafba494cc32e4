// Wall-clock timing of GPU passes for the benchmark: each lap waits for the
// GPU to finish what was sent so far and adds the time since the last lap.
// Off, laps cost nothing and leave the pipeline alone.
#pragma once
#include <chrono>

namespace ww::gl {

class GlPassClock {
 public:
  void setOn(bool on) { on_ = on; }
  bool on() const { return on_; }
  void start();              // waits for earlier work; the first lap counts from here
  void lap(double& intoMs);  // adds the milliseconds since the last lap or start

 private:
  bool on_ = false;
  std::chrono::steady_clock::time_point last_;
};

}  // namespace ww::gl
