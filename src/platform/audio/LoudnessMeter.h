// Loudness of a mix as a listener would rate it (K-weighted, gated, in LUFS)
// and its loudest moment (the 400 ms window with the most energy). Fed
// interleaved frames as they are made; reading it never stops the feed.
#pragma once
#include <cstdint>
#include <memory>
#include <span>

namespace ww {

class LoudnessMeter {
 public:
  LoudnessMeter(int sampleRate, int channels);
  ~LoudnessMeter();
  LoudnessMeter(const LoudnessMeter&) = delete;
  LoudnessMeter& operator=(const LoudnessMeter&) = delete;

  void add(std::span<const float> interleaved);
  void add(std::span<const std::int16_t> interleaved);

  // -inf for silence (or too little to measure).
  double integratedLufs() const;
  double loudestMomentLufs() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace ww
