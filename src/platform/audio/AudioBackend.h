// What the engine's audio components talk to. Sources are handles the
// components own; every play becomes a voice on a source. One-shots pile up
// and each runs to its end; a source's main play is the one a component
// starts, stops and loops, and a new main play replaces it from the start.
// The backend behind it may sound through a device or only keep the books.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioTypes.h"

namespace ww {

struct MainPlay {
  float volume = 1.0f;
  bool loop = false;
  std::optional<Vec3> position;  // none: follows the source's position

  static MainPlay once(float volume = 1.0f) { return {volume, false, std::nullopt}; }
  static MainPlay looping(float volume = 1.0f) { return {volume, true, std::nullopt}; }
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // True when plays reach a sound device.
  virtual bool audible() const = 0;

  virtual SourceId createSource() = 0;
  // Silences the source's voices; its id names nothing afterwards.
  virtual void destroySource(SourceId source) = 0;

  // Volumes are 0..1: values outside are clamped, non-finite ones count as 0.
  // A null or empty clip, or an unknown source, plays nothing and gives an
  // empty VoiceId; so does a full pool whose every voice is a main play.
  virtual VoiceId playOneShot(SourceId source, ClipPtr clip, float volume = 1.0f,
                              std::optional<Vec3> position = std::nullopt) = 0;
  // Stops the source's previous main play (whatever clip it was) and starts
  // this one from the beginning; the source's one-shots keep sounding. A
  // null clip just stops the previous main play.
  virtual VoiceId playMain(SourceId source, ClipPtr clip, const MainPlay& play = {}) = 0;
  // A one-shot at a world point, on no source of the caller's.
  virtual VoiceId playAtPoint(ClipPtr clip, Vec3 position, float volume = 1.0f) = 0;

  virtual void stop(SourceId source) = 0;      // main play and one-shots
  virtual void stopMain(SourceId source) = 0;  // only the main play

  // Scales the source's main play at once, and each one-shot started from now
  // on; a one-shot keeps the source volume it started with to its end.
  virtual void setSourceVolume(SourceId source, float volume) = 0;
  // Where the source's voices sound from, unless a play gave its own point;
  // none makes them flat again.
  virtual void setSourcePosition(SourceId source, std::optional<Vec3> position) = 0;
  virtual void setSourceRange(SourceId source, SpatialRange range) = 0;

  virtual void setMasterVolume(float volume) = 0;
  virtual void setListener(const ListenerPose& pose) = 0;

  // Once per frame: reclaims voices whose clip has played out. dt is the
  // frame's real (unscaled) seconds, so sound does not stretch with slow motion.
  virtual void update(float dt) = 0;

  // ---- queries ----
  virtual bool isPlaying(SourceId source) const = 0;  // the main play is sounding
  virtual std::vector<std::string> soundingClips(SourceId source) const = 0;  // oldest first
  virtual std::vector<VoiceInfo> voices(SourceId source) const = 0;
  virtual std::size_t voiceCount() const = 0;
  virtual std::size_t voiceCount(SourceId source) const = 0;
  virtual std::size_t voiceCapacity() const = 0;
  virtual float sourceVolume(SourceId source) const = 0;  // 0 for an unknown source
  virtual float masterVolume() const = 0;
  virtual ListenerPose listener() const = 0;
};

}  // namespace ww
