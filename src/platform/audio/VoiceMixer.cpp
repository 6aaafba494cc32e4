// The lanes' sample loop: linear resampling, gain glides, stop fades, and
// the record of how each lane fell silent.
#include "platform/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace ww {
namespace {

// Brings 16-bit samples to about -1..1, with 32767 becoming 1.
constexpr float kPcmScale = 1.0f / 32767.0f;

// The clip's value between two samples; past the end a one-shot is silent
// and a loop carries on from its start.
float sampleAt(std::span<const std::int16_t> pcm, double position, bool loop) {
  // Position counts clip samples, with a fraction: at 10.25, samples of 1000 and 2000 give 1250
  // before scaling.
  const auto index = static_cast<std::size_t>(position);
  const float fraction = static_cast<float>(position - static_cast<double>(index));
  const float here = index < pcm.size() ? pcm[index] : 0.0f;
  std::size_t nextIndex = index + 1;
  if (nextIndex >= pcm.size() && loop) nextIndex -= pcm.size();
  const float next = nextIndex < pcm.size() ? pcm[nextIndex] : 0.0f;
  return (here + (next - here) * fraction) * kPcmScale;
}

}  // namespace

VoiceMixer::VoiceMixer(std::size_t slotCount) : slots_(slotCount) {}

// A sound still in the slot is sent to fade out first, even when the new clip turns out to be null
// or empty and the slot stays free.
void VoiceMixer::start(std::size_t slot, ClipPtr clip, bool loop, StereoGain gain) {
  if (slots_[slot]) stop(slot);
  if (!clip || clip->empty()) return;
  Lane lane;
  // Clip samples to move per output frame: a clip at half the output rate steps by 0.5, so each
  // sample spans two frames.
  lane.step = static_cast<double>(clip->sampleRate()) / kOutputRate;
  lane.clip = std::move(clip);
  lane.loop = loop;
  lane.gain = lane.target = gain;
  slots_[slot] = std::move(lane);
}

// The lane moves to fading_ and keeps sounding there, so the slot can take a new clip at once
// without the old one breaking off.
void VoiceMixer::stop(std::size_t slot) {
  std::optional<Lane>& lane = slots_[slot];
  if (!lane) return;
  if (fading_.size() >= kFadeLaneLimit) {
    // Out of fade lanes: the quietest-by-now fade is the one to cut.
    ended(fading_.front());
    fading_.erase(fading_.begin());
    ++cuts_;
  }
  lane->fadeLeft = kFadeFrames;
  fading_.push_back(std::move(*lane));
  lane.reset();
}

// The glide starts from the gain reached so far, so a change in the middle of a glide causes no
// jump.
void VoiceMixer::setGain(std::size_t slot, StereoGain gain) {
  std::optional<Lane>& lane = slots_[slot];
  if (!lane) return;
  lane->target = gain;
  lane->glideLeft = kGlideFrames;
}

// Adds to what the buffer already holds and doesn't clear it. Lanes that finish in this block are
// recorded through ended() before they are dropped.
void VoiceMixer::mixInto(std::span<float> interleaved) {
  for (std::optional<Lane>& lane : slots_) {
    if (lane && !mixLane(*lane, interleaved, false)) {
      ended(*lane);
      lane.reset();
    }
  }
  auto done = std::remove_if(fading_.begin(), fading_.end(), [&](Lane& lane) {
    if (mixLane(lane, interleaved, true)) return false;
    ended(lane);
    return true;
  });
  fading_.erase(done, fading_.end());
}

// Returns false once the lane has nothing left to play. Steady stretches run in bulk; glides and
// fades go frame by frame because their gain changes each time.
bool VoiceMixer::mixLane(Lane& lane, std::span<float> interleaved, bool fading) {
  const auto length = static_cast<double>(lane.clip->sampleCount());
  const std::size_t frames = interleaved.size() / 2;
  std::size_t frame = 0;
  while (frame < frames) {
    if (lane.position >= length) {
      if (!lane.loop) return false;
      lane.position -= length;
    }
    if (fading && lane.fadeLeft == 0) return false;
    if (lane.glideLeft == 0 && !fading) {
      frame += mixSteady(lane, interleaved.data() + 2 * frame, frames - frame);
    } else {
      mixRampedFrame(lane, interleaved.data() + 2 * frame, fading);
      ++frame;
    }
  }
  // Catches a fade that ran out exactly at the block's end, so the lane goes now and not a block
  // later.
  if (fading && lane.fadeLeft == 0) return false;
  return lane.loop || lane.position < length;
}

std::size_t VoiceMixer::mixSteady(Lane& lane, float* out, std::size_t frames) {
  const std::span<const std::int16_t> pcm = lane.clip->pcm();
  // Frames left before the position passes the last sample: 100 samples at position 98.5 with step
  // 0.5 give 3 frames, at 98.5, 99 and 99.5. Stopping there leaves the wrap or the end to
  // mixLane().
  const auto untilEnd = static_cast<std::size_t>(std::ceil((static_cast<double>(pcm.size()) - lane.position) / lane.step));
  const std::size_t run = std::min(frames, std::max<std::size_t>(untilEnd, 1));
  // Index and fraction kept apart: the steps the game uses (1 and 0.5) are
  // exact in float, and no double-to-index conversion runs per sample.
  auto index = static_cast<std::size_t>(lane.position);
  float fraction = static_cast<float>(lane.position - static_cast<double>(index));
  const auto step = static_cast<float>(lane.step);
  // The last sample blends towards the first one in a loop and towards silence in a one-shot,
  // matching sampleAt().
  const float wrapValue = lane.loop ? static_cast<float>(pcm[0]) : 0.0f;
  const float left = lane.gain.left * kPcmScale, right = lane.gain.right * kPcmScale;
  float value = 0.0f, previous = 0.0f;
  for (std::size_t k = 0; k < run; ++k) {
    previous = value;
    const float here = pcm[index];
    const float next = index + 1 < pcm.size() ? static_cast<float>(pcm[index + 1]) : wrapValue;
    value = here + (next - here) * fraction;
    out[2 * k] += value * left;
    out[2 * k + 1] += value * right;
    fraction += step;
    while (fraction >= 1.0f) {
      fraction -= 1.0f;
      ++index;
    }
  }
  lane.position = static_cast<double>(index) + fraction;
  const float louder = std::max(std::fabs(left), std::fabs(right));
  // With a single frame in the run there is no earlier value here, so the level from the previous
  // call moves back one place.
  lane.beforeLast = run > 1 ? std::fabs(previous) * louder : lane.last;
  lane.last = std::fabs(value) * louder;
  return run;
}

void VoiceMixer::mixRampedFrame(Lane& lane, float* out, bool fading) {
  if (lane.glideLeft > 0) {
    // Dividing what remains by the steps left makes a straight line that lands on the target: from
    // 0 to 1 in four steps gives 0.25, 0.5, 0.75 and 1.
    const auto steps = static_cast<float>(lane.glideLeft--);
    lane.gain.left += (lane.target.left - lane.gain.left) / steps;
    lane.gain.right += (lane.target.right - lane.gain.right) / steps;
  }
  float scale = 1.0f;
  // Counted down before use, so the last frame of a fade is multiplied by exactly 0.
  if (fading) scale = static_cast<float>(--lane.fadeLeft) / static_cast<float>(kFadeFrames);
  const float value = sampleAt(lane.clip->pcm(), lane.position, lane.loop) * scale;
  const float left = value * lane.gain.left, right = value * lane.gain.right;
  out[0] += left;
  out[1] += right;
  lane.beforeLast = lane.last;
  lane.last = std::max(std::fabs(left), std::fabs(right));
  lane.position += lane.step;
}

// Looks at the last two levels because a completed fade always ends on 0; the one before it shows
// how large the final step was.
void VoiceMixer::ended(const Lane& lane) {
  largestEndStep_ = std::max({largestEndStep_, lane.last, lane.beforeLast});
}

}  // namespace ww
