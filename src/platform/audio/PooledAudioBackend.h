// The bookkeeping every backend shares: sources, a fixed pool of voice slots,
// the one-shot/main rules, gains and positions, a cap on copies of one clip,
// and stealing when the pool is full. A concrete backend only mirrors slot
// changes onto its output and says when a slot's sound has ended.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace ww {

// How the pool coped, over its life.
struct VoicePoolStats {
  std::size_t started = 0;
  std::size_t stolenForRoom = 0;    // one-shots stopped to free a slot
  std::size_t stolenForCopies = 0;  // copies stopped to keep a clip under its cap
  std::size_t dropped = 0;          // plays that found nothing they could replace
};

class PooledAudioBackend : public AudioBackend {
 public:
  static constexpr std::size_t kDefaultVoiceCapacity = 24;
  // More copies of one clip at once only add up to a louder smear of itself.
  static constexpr std::size_t kCopiesPerClip = 4;

  SourceId createSource() final;
  void destroySource(SourceId source) final;

  // Same defaults as AudioBackend, so calls through a concrete backend read alike.
  VoiceId playOneShot(SourceId source, ClipPtr clip, float volume = 1.0f,
                      std::optional<Vec3> position = std::nullopt) final;
  VoiceId playMain(SourceId source, ClipPtr clip, const MainPlay& play = {}) final;
  VoiceId playAtPoint(ClipPtr clip, Vec3 position, float volume = 1.0f) final;

  void stop(SourceId source) final;
  void stopMain(SourceId source) final;
  void setSourceVolume(SourceId source, float volume) final;
  void setSourcePosition(SourceId source, std::optional<Vec3> position) final;
  void setSourceRange(SourceId source, SpatialRange range) final;
  void setMasterVolume(float volume) final;
  void setListener(const ListenerPose& pose) final;
  void update(float dt) final;

  bool isPlaying(SourceId source) const final;
  std::vector<std::string> soundingClips(SourceId source) const final;
  std::vector<VoiceInfo> voices(SourceId source) const final;
  std::size_t voiceCount() const final;
  std::size_t voiceCount(SourceId source) const final;
  std::size_t voiceCapacity() const final { return slots_.size(); }
  float sourceVolume(SourceId source) const final;
  float masterVolume() const final { return masterVolume_; }
  ListenerPose listener() const final { return listener_; }
  const VoicePoolStats& poolStats() const { return stats_; }

 protected:
  // What a slot is playing, as the output needs it.
  struct Voice {
    VoiceId id;
    SourceId source;
    ClipPtr clip;
    VoiceKind kind = VoiceKind::oneShot;
    bool loop = false;
    float volume = 1.0f;
    float sourceVolumeAtStart = 1.0f;  // a one-shot's source volume stays as it was
    std::optional<Vec3> ownPosition;  // from the play; overrides the source's
    float elapsed = 0.0f;
    std::uint64_t startOrder = 0;     // lower started earlier
  };

  // Where and how loud a slot sounds right now.
  struct Placement {
    float gain = 1.0f;
    std::optional<Vec3> position;
    SpatialRange range;
  };

  explicit PooledAudioBackend(std::size_t voiceCapacity);

  // Output hooks, called as slots change. startSlot comes with the placement
  // to begin at; the others follow later changes.
  virtual void startSlot(std::size_t slot, const Voice& voice, const Placement& placement) = 0;
  virtual void stopSlot(std::size_t slot) = 0;
  virtual void placeSlot(std::size_t slot, const Placement& placement) = 0;
  virtual void applyMasterVolume(float volume) = 0;
  virtual void applyListener(const ListenerPose& pose) = 0;
  // Asked once per update for each busy slot, after its elapsed time moved on.
  virtual bool slotHasEnded(std::size_t slot, const Voice& voice) const = 0;
  // First thing in each update: an output that renders sound does so here.
  virtual void advanceOutput(float) {}

  // Silences every slot through stopSlot; for a backend's destructor, since
  // the hooks cannot be reached from this class's own.
  void stopAllSlots();

 private:
  struct Source {
    float volume = 1.0f;
    std::optional<Vec3> position;
    SpatialRange range;
  };

  VoiceId start(SourceId source, ClipPtr clip, VoiceKind kind, bool loop, float volume,
                std::optional<Vec3> position);
  std::optional<std::size_t> freeSlot(const AudioClip& clip, VoiceKind kind);
  std::size_t oneShotCopies(const AudioClip& clip) const;
  std::optional<std::size_t> weakestOneShot(const AudioClip* sameClip, bool debrisOnly) const;
  float audibleLevel(const Voice& voice) const;
  void release(std::size_t slot);
  Placement placementOf(const Voice& voice) const;
  const Source* findSource(SourceId source) const;
  template <typename Match>
  void releaseWhere(Match match);
  VoiceInfo describe(const Voice& voice) const;

  std::vector<std::optional<Voice>> slots_;
  std::map<std::uint32_t, Source> sources_;
  std::uint32_t nextSourceId_ = 1;
  std::uint32_t nextVoiceId_ = 1;
  std::uint64_t nextStartOrder_ = 1;
  SourceId pointSource_;
  float masterVolume_ = 1.0f;
  ListenerPose listener_;
  bool warnedFull_ = false;
  VoicePoolStats stats_;
};

}  // namespace ww
