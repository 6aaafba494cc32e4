// The silent backend's bounded play log and its clock-driven end of voices:
// a voice is over once the time fed to update() covers its clip.
#include "platform/audio/SilentAudioBackend.h"

namespace ww {

SilentAudioBackend::SilentAudioBackend(std::size_t voiceCapacity) : PooledAudioBackend(voiceCapacity) {}

SilentAudioBackend::~SilentAudioBackend() { stopAllSlots(); }

void SilentAudioBackend::startSlot(std::size_t, const Voice& voice, const Placement& placement) {
  if (playLog_.size() >= kPlayLogLimit) playLog_.pop_front();
  PlayRecord record;
  record.clip = voice.clip->name();
  record.volume = voice.volume;
  record.source = voice.source;
  record.position = placement.position;
  record.kind = voice.kind;
  record.loop = voice.loop;
  playLog_.push_back(std::move(record));
}

bool SilentAudioBackend::slotHasEnded(std::size_t, const Voice& voice) const {
  return !voice.loop && voice.elapsed >= voice.clip->seconds();
}

}  // namespace ww
