// An immutable mono sound: 16-bit PCM at one of the two rates the game uses,
// with the name it is known by. Clips are shared: a voice keeps its clip
// alive while it sounds, and an output backend may cache its upload by clip.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace ww {

// Effects want the full rate for their highs; music and rumbles keep memory
// low at half of it.
enum class SampleRate : int { low = 22050, high = 44100 };

class AudioClip {
 public:
  AudioClip(std::string name, SampleRate rate, std::vector<std::int16_t> pcm);

  // Samples outside -1..1 are clamped, so a hot mix saturates instead of wrapping.
  static std::shared_ptr<const AudioClip> fromFloats(std::string name, SampleRate rate,
                                                     std::span<const float> samples);

  const std::string& name() const { return name_; }
  int sampleRate() const { return static_cast<int>(rate_); }
  std::size_t sampleCount() const { return pcm_.size(); }
  float seconds() const;
  bool empty() const { return pcm_.empty(); }

  std::span<const std::int16_t> pcm() const { return pcm_; }
  float sample(std::size_t index) const;  // -1..1; 0 past the end

 private:
  std::string name_;
  SampleRate rate_;
  std::vector<std::int16_t> pcm_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace ww
