// The small value types of the audio facility: handles for sources and
// voices, where the listener stands, how far a placed sound carries, and the
// read-only view of a sounding voice that queries and tests use.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Math.h"

namespace ww {

// A place sounds come from, like a speaker on an object. Sources own nothing
// audible themselves; each play on one becomes a voice. Empty names none.
struct SourceId {
  std::uint32_t value = 0;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(SourceId, SourceId) = default;
};

// One sounding play of a clip. Empty when a play started nothing.
struct VoiceId {
  std::uint32_t value = 0;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(VoiceId, VoiceId) = default;
};

struct ListenerPose {
  Vec3 position{0.0f};
  Vec3 forward{0.0f, 0.0f, -1.0f};
  Vec3 up{0.0f, 1.0f, 0.0f};
};

// Placed sounds play at full loudness up to `nearDistance` and fall off with
// distance beyond it, no further past `farDistance`.
struct SpatialRange {
  float nearDistance = 5.0f;
  float farDistance = 120.0f;
};

enum class VoiceKind { oneShot, main };

struct VoiceInfo {
  VoiceId id;
  SourceId source;
  std::string clip;
  VoiceKind kind = VoiceKind::oneShot;
  bool loop = false;
  float volume = 1.0f;  // as played
  float gain = 1.0f;    // volume times the source's volume (the master applies on top)
  std::optional<Vec3> position;  // where it sounds from; none plays flat, centred
  float elapsed = 0.0f;          // seconds into the clip (wraps for a loop)
};

}  // namespace ww
