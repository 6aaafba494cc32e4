// An immutable mono sound: 16-bit PCM at one of the two rates the game uses,
// with the name it is known by, the part it plays in a busy mix and a coarse
// level curve. Clips are shared: a voice keeps its clip alive while it sounds.
// A clip can also be made later: its samples come from a function run the
// first time anything but its name or role is asked for, so a scene can name
// its sounds as it loads and pay for each one only when it first plays.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace ww {

// Effects want the full rate for their highs; music and rumbles keep memory
// low at half of it.
enum class SampleRate : int { low = 22050, high = 44100 };

// How readily a sounding copy gives way when voices run short: a wreck's
// crash goes before a cue the player is waiting for (a pick-up, a button, a
// reward).
enum class ClipRole { cue, debris };

class AudioClip;
using ClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
 public:
  using Maker = std::function<ClipPtr()>;  // the samples, as a clip made at once

  AudioClip(std::string name, SampleRate rate, std::vector<std::int16_t> pcm, ClipRole role = ClipRole::cue);
  AudioClip(std::string name, ClipRole role, Maker maker);  // made later

  // Samples outside -1..1 are clamped, so a hot mix saturates instead of wrapping.
  static std::shared_ptr<const AudioClip> fromFloats(std::string name, SampleRate rate,
                                                     std::span<const float> samples,
                                                     ClipRole role = ClipRole::cue);

  const std::string& name() const { return name_; }
  int sampleRate() const { return static_cast<int>(samples().rate_); }
  std::size_t sampleCount() const { return samples().pcm_.size(); }
  float seconds() const;
  bool empty() const { return samples().pcm_.empty(); }

  std::span<const std::int16_t> pcm() const { return samples().pcm_; }
  float sample(std::size_t index) const;  // -1..1; 0 past the end
  ClipRole role() const { return role_; }
  bool made() const { return !maker_ || made_ != nullptr; }  // its samples exist

  // The clip's RMS level (0..1) around a moment, in steps of a few
  // milliseconds; 0 past the end. What a voice stealer weighs.
  float levelAt(float seconds) const;

 private:
  const AudioClip& samples() const;  // this clip, or the one its maker made

  std::string name_;
  SampleRate rate_ = SampleRate::low;
  std::vector<std::int16_t> pcm_;
  ClipRole role_;
  std::vector<float> levels_;
  Maker maker_;
  mutable std::once_flag making_;
  mutable ClipPtr made_;
};

}  // namespace ww
