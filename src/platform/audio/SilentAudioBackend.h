// A backend with no output: the full voice bookkeeping runs on the time fed
// to update(), so voices end after their clip's length, and every play is
// written to a log. Used when there is no sound device or sound is off, and
// by tests that check what would have been heard.
#pragma once
#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "platform/audio/PooledAudioBackend.h"

namespace ww {

struct PlayRecord {
  std::string clip;
  float volume = 1.0f;  // as played, before the source's volume
  SourceId source;
  std::optional<Vec3> position;  // own point, else the source's at the time
  VoiceKind kind = VoiceKind::oneShot;
  bool loop = false;
};

class SilentAudioBackend final : public PooledAudioBackend {
 public:
  // Keeps the newest plays; a long silent session must not grow without bound.
  static constexpr std::size_t kPlayLogLimit = 1024;

  explicit SilentAudioBackend(std::size_t voiceCapacity = kDefaultVoiceCapacity);
  ~SilentAudioBackend() override;

  bool audible() const override { return false; }

  const std::deque<PlayRecord>& playLog() const { return playLog_; }
  void clearPlayLog() { playLog_.clear(); }

 protected:
  void startSlot(std::size_t slot, const Voice& voice, const Placement& placement) override;
  void stopSlot(std::size_t) override {}
  void placeSlot(std::size_t, const Placement&) override {}
  void applyMasterVolume(float) override {}
  void applyListener(const ListenerPose&) override {}
  bool slotHasEnded(std::size_t slot, const Voice& voice) const override;

 private:
  std::deque<PlayRecord> playLog_;
};

}  // namespace ww
