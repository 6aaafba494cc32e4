// Adds sounding clips into a stereo float mix at the output rate: one lane
// per voice slot, resampled from the clip's rate, with gains that glide to a
// new value instead of jumping. A stopped lane leaves its slot at once and
// fades out over a few milliseconds on a lane of its own, so stops never click.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace ww {

// Per-channel gains of a voice: its volume with distance and pan applied.
struct StereoGain {
  float left = 1.0f;
  float right = 1.0f;
};

class VoiceMixer {
 public:
  static constexpr int kOutputRate = 44100;
  static constexpr std::size_t kFadeFrames = 220;      // 5 ms: a stop's fade-out
  static constexpr std::size_t kGlideFrames = 441;     // 10 ms: a gain change
  static constexpr std::size_t kFadeLaneLimit = 64;    // fades at once before one is cut

  explicit VoiceMixer(std::size_t slotCount);

  void start(std::size_t slot, ClipPtr clip, bool loop, StereoGain gain);
  void stop(std::size_t slot);  // hands the lane to a fade
  void setGain(std::size_t slot, StereoGain gain);
  bool busy(std::size_t slot) const { return slots_[slot].has_value(); }

  // Adds `interleaved.size() / 2` frames of every lane into `interleaved`
  // (left, right, left, ...). Lanes whose clip ran out leave their slot.
  void mixInto(std::span<float> interleaved);

  // The largest step any lane left in the mix as it fell silent (the most it
  // added in its last two frames), over the mixer's life. A clip ending on
  // silence or a faded stop leaves almost none; a cut leaves the level it had.
  float largestEndStep() const { return largestEndStep_; }
  std::size_t cutCount() const { return cuts_; }  // fades cut for want of a lane

 private:
  struct Lane {
    ClipPtr clip;
    double position = 0.0;  // in the clip's samples
    double step = 1.0;      // clip samples per output frame
    bool loop = false;
    StereoGain gain;
    StereoGain target;
    std::size_t glideLeft = 0;
    std::size_t fadeLeft = 0;  // a fading lane's frames to silence
    float last = 0.0f;         // the larger channel of what it added to the last frame
    float beforeLast = 0.0f;   // and to the frame before
  };

  // Mixes one lane; false once it has nothing more to add.
  bool mixLane(Lane& lane, std::span<float> interleaved, bool fading);
  // Frames at a steady gain up to the clip's end; how many it mixed.
  static std::size_t mixSteady(Lane& lane, float* out, std::size_t frames);
  // One frame of a gain glide or a stop's fade.
  static void mixRampedFrame(Lane& lane, float* out, bool fading);
  void ended(const Lane& lane);

  std::vector<std::optional<Lane>> slots_;
  std::vector<Lane> fading_;
  float largestEndStep_ = 0.0f;
  std::size_t cuts_ = 0;
};

}  // namespace ww
