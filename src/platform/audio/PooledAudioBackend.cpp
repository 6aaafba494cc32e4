// The voice rules: which slot a play gets, what it replaces or steals, and
// how source and master changes reach voices already sounding. Stealing
// takes the voice that is quietest by now (a long tail near its end before a
// fresh hit), and a wreck's crash before any cue.
#include "platform/audio/PooledAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace ww {
namespace {

// A NaN or infinite volume becomes 0, so a bad number silences a play instead of spreading through
// the gains. Finite values are held to 0..1: 1.7 becomes 1 and -0.2 becomes 0.
float clampVolume(float volume) {
  if (!std::isfinite(volume)) return 0.0f;
  return std::clamp(volume, 0.0f, 1.0f);
}

// Works field by field from a default range, so one bad distance doesn't discard the other. Far is
// raised to at least near: near 10 with far 5 gives 10 and 10.
SpatialRange sanitized(SpatialRange range) {
  SpatialRange clean;
  if (std::isfinite(range.nearDistance) && range.nearDistance > 0.0f) clean.nearDistance = range.nearDistance;
  if (std::isfinite(range.farDistance)) clean.farDistance = std::max(range.farDistance, clean.nearDistance);
  return clean;
}

}  // namespace

// A capacity of 0 still gives one slot. The vector keeps this size for life, so a slot index stays
// valid for the output hooks.
PooledAudioBackend::PooledAudioBackend(std::size_t voiceCapacity) : slots_(std::max<std::size_t>(voiceCapacity, 1)) {}

SourceId PooledAudioBackend::createSource() {
  const SourceId id{nextSourceId_++};
  sources_.emplace(id.value, Source{});
  return id;
}

// The voices go before the entry does, so no busy slot is left naming a source that can't be
// found. An unknown id does nothing.
void PooledAudioBackend::destroySource(SourceId source) {
  if (findSource(source) == nullptr) return;
  stop(source);
  sources_.erase(source.value);
}

VoiceId PooledAudioBackend::playOneShot(SourceId source, ClipPtr clip, float volume,
                                        std::optional<Vec3> position) {
  return start(source, std::move(clip), VoiceKind::oneShot, false, volume, position);
}

// The old main play stops before the new one looks for a slot, so its slot can be reused even in a
// full pool. start() checks the clip only afterwards, so a null or empty clip still ends the old
// main play.
VoiceId PooledAudioBackend::playMain(SourceId source, ClipPtr clip, const MainPlay& play) {
  if (findSource(source) == nullptr) return {};
  stopMain(source);
  return start(source, std::move(clip), VoiceKind::main, play.loop, play.volume, play.position);
}

// Point plays share one source, made on first use, because every voice needs a source for its
// volume and range. The position belongs to the voice, so simultaneous points don't move each
// other.
VoiceId PooledAudioBackend::playAtPoint(ClipPtr clip, Vec3 position, float volume) {
  if (!pointSource_) pointSource_ = createSource();
  return start(pointSource_, std::move(clip), VoiceKind::oneShot, false, volume, position);
}

void PooledAudioBackend::stop(SourceId source) {
  releaseWhere([source](const Voice& voice) { return voice.source == source; });
}

void PooledAudioBackend::stopMain(SourceId source) {
  releaseWhere([source](const Voice& voice) { return voice.source == source && voice.kind == VoiceKind::main; });
}

void PooledAudioBackend::setSourceVolume(SourceId source, float volume) {
  auto found = sources_.find(source.value);
  if (found == sources_.end()) return;
  found->second.volume = clampVolume(volume);
  // Only the main play follows: a one-shot keeps the level it started at, so
  // setting up the next effect never re-gains the ones still sounding.
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    const std::optional<Voice>& voice = slots_[slot];
    if (voice && voice->source == source && voice->kind == VoiceKind::main) placeSlot(slot, placementOf(*voice));
  }
}

// Voices started with a position of their own stay where they are; the others follow, main plays
// and one-shots alike. An empty position is passed on as such.
void PooledAudioBackend::setSourcePosition(SourceId source, std::optional<Vec3> position) {
  auto found = sources_.find(source.value);
  if (found == sources_.end()) return;
  found->second.position = position;
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    const std::optional<Voice>& voice = slots_[slot];
    if (voice && voice->source == source && !voice->ownPosition) placeSlot(slot, placementOf(*voice));
  }
}

// Unlike volume and position, the range is never fixed per voice, so every voice of the source is
// placed again.
void PooledAudioBackend::setSourceRange(SourceId source, SpatialRange range) {
  auto found = sources_.find(source.value);
  if (found == sources_.end()) return;
  found->second.range = sanitized(range);
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    if (slots_[slot] && slots_[slot]->source == source) placeSlot(slot, placementOf(*slots_[slot]));
  }
}

// Master volume goes to the output separately and is not part of a voice's gain, so no slot needs
// placing again here.
void PooledAudioBackend::setMasterVolume(float volume) {
  masterVolume_ = clampVolume(volume);
  applyMasterVolume(masterVolume_);
}

void PooledAudioBackend::setListener(const ListenerPose& pose) {
  listener_ = pose;
  applyListener(pose);
}

// The output advances before the clocks do, so slotHasEnded() sees both the rendered sound and the
// new elapsed time. A negative or non-finite dt counts as 0, which still lets finished voices be
// collected.
void PooledAudioBackend::update(float dt) {
  const float step = std::isfinite(dt) && dt > 0.0f ? dt : 0.0f;
  advanceOutput(step);
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    std::optional<Voice>& voice = slots_[slot];
    if (!voice) continue;
    voice->elapsed += step;
    // Keeps a loop's time inside its clip, where levels are looked up: with a 2 s clip, 2.1 s
    // becomes 0.1 s. start() refuses empty clips, so there is a length to divide by.
    if (voice->loop) voice->elapsed = std::fmod(voice->elapsed, voice->clip->seconds());
    if (slotHasEnded(slot, *voice)) release(slot);
  }
}

// Asks about the main play only; a source with nothing but one-shots sounding reports false.
bool PooledAudioBackend::isPlaying(SourceId source) const {
  return std::any_of(slots_.begin(), slots_.end(), [source](const std::optional<Voice>& voice) {
    return voice && voice->source == source && voice->kind == VoiceKind::main;
  });
}

std::vector<std::string> PooledAudioBackend::soundingClips(SourceId source) const {
  std::vector<std::string> names;
  for (const VoiceInfo& voice : voices(source)) names.push_back(voice.clip);
  return names;
}

std::vector<VoiceInfo> PooledAudioBackend::voices(SourceId source) const {
  std::vector<const Voice*> matching;
  for (const std::optional<Voice>& voice : slots_) {
    if (voice && voice->source == source) matching.push_back(&*voice);
  }
  // Slots are reused in whatever order they come free, so slot order says nothing about age.
  // Sorting by startOrder lists the oldest voice first.
  std::sort(matching.begin(), matching.end(),
            [](const Voice* a, const Voice* b) { return a->startOrder < b->startOrder; });
  std::vector<VoiceInfo> described;
  for (const Voice* voice : matching) described.push_back(describe(*voice));
  return described;
}

std::size_t PooledAudioBackend::voiceCount() const {
  return static_cast<std::size_t>(
      std::count_if(slots_.begin(), slots_.end(), [](const std::optional<Voice>& voice) { return voice.has_value(); }));
}

std::size_t PooledAudioBackend::voiceCount(SourceId source) const {
  return static_cast<std::size_t>(std::count_if(slots_.begin(), slots_.end(), [source](const std::optional<Voice>& voice) {
    return voice && voice->source == source;
  }));
}

float PooledAudioBackend::sourceVolume(SourceId source) const {
  const Source* found = findSource(source);
  return found != nullptr ? found->volume : 0.0f;
}

void PooledAudioBackend::stopAllSlots() {
  releaseWhere([](const Voice&) { return true; });
}

// Everything that can refuse the play is checked before freeSlot(), which may stop another voice.
// A refused play returns an empty id, and only one that found no slot counts as dropped.
VoiceId PooledAudioBackend::start(SourceId source, ClipPtr clip, VoiceKind kind, bool loop, float volume,
                                  std::optional<Vec3> position) {
  if (!clip || clip->empty() || findSource(source) == nullptr) return {};
  const std::optional<std::size_t> slot = freeSlot(*clip, kind);
  if (!slot) {
    ++stats_.dropped;
    return {};
  }
  Voice voice;
  voice.id = VoiceId{nextVoiceId_++};
  voice.source = source;
  voice.clip = std::move(clip);
  voice.kind = kind;
  voice.loop = loop;
  voice.volume = clampVolume(volume);
  // Copied now so that later source volume changes leave a one-shot alone; placementOf() reads it
  // for one-shots only.
  voice.sourceVolumeAtStart = findSource(source)->volume;
  voice.ownPosition = position;
  voice.startOrder = nextStartOrder_++;
  slots_[*slot] = std::move(voice);
  ++stats_.started;
  // The voice is already stored in its slot, so the hook gets a reference to the pool's own copy
  // and not to a local.
  startSlot(*slot, *slots_[*slot], placementOf(*slots_[*slot]));
  return slots_[*slot]->id;
}

// Returns a slot that is already empty, having stopped its voice if needed. The copy cap comes
// before the search for free slots, so a fifth one-shot of a clip replaces one of its four even
// when the pool has room.
std::optional<std::size_t> PooledAudioBackend::freeSlot(const AudioClip& clip, VoiceKind kind) {
  if (kind == VoiceKind::oneShot && oneShotCopies(clip) >= kCopiesPerClip) {
    // Has a value here, since the count above found at least one matching one-shot.
    const std::optional<std::size_t> copy = weakestOneShot(&clip, false);
    release(*copy);
    ++stats_.stolenForCopies;
    return copy;
  }
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    if (!slots_[slot]) return slot;
  }
  // A full pool gives up a debris one-shot if it has one; a cue goes only
  // for another cue. Main plays (music, loops) are never cut for an effect.
  std::optional<std::size_t> victim = weakestOneShot(nullptr, true);
  if (!victim && clip.role() == ClipRole::cue) victim = weakestOneShot(nullptr, false);
  if (victim) {
    release(*victim);
    ++stats_.stolenForRoom;
    return victim;
  }
  // Logged once per backend, as a full pool could otherwise repeat it for each play;
  // stats_.dropped keeps the count.
  if (!warnedFull_) {
    log::warning("audio: no voice could be freed for a play; further plays may be dropped");
    warnedFull_ = true;
  }
  return std::nullopt;
}

// Both filters are optional: a null sameClip accepts every clip, and debrisOnly leaves cues out.
// Main plays are skipped in all cases, so the result is empty when they hold every slot.
std::optional<std::size_t> PooledAudioBackend::weakestOneShot(const AudioClip* sameClip, bool debrisOnly) const {
  std::optional<std::size_t> weakest;
  float weakestLevel = 0.0f;
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    const std::optional<Voice>& voice = slots_[slot];
    if (!voice || voice->kind != VoiceKind::oneShot) continue;
    if (sameClip != nullptr && voice->clip.get() != sameClip) continue;
    if (debrisOnly && voice->clip->role() != ClipRole::debris) continue;
    const float level = audibleLevel(*voice);
    // Equal levels (silent tails, flat test tones): the one that started first.
    const bool weaker = !weakest || level < weakestLevel ||
                        (level == weakestLevel && voice->startOrder < slots_[*weakest]->startOrder);
    if (weaker) {
      weakest = slot;
      weakestLevel = level;
    }
  }
  return weakest;
}

// Copies are matched by clip object, not by name, the same test weakestOneShot() uses. The two
// must agree, or the cap could find no copy to replace.
std::size_t PooledAudioBackend::oneShotCopies(const AudioClip& clip) const {
  return static_cast<std::size_t>(std::count_if(slots_.begin(), slots_.end(), [&clip](const std::optional<Voice>& voice) {
    return voice && voice->kind == VoiceKind::oneShot && voice->clip.get() == &clip;
  }));
}

// A loud play can rank below a soft one: gain 0.8 at a clip level of 0.1 gives 0.08, while gain
// 0.3 at 0.5 gives 0.15, so the first is taken.
float PooledAudioBackend::audibleLevel(const Voice& voice) const {
  return placementOf(voice).gain * voice.clip->levelAt(voice.elapsed);
}

// The one way a voice leaves the pool, whether ended, stopped or stolen. The output is told first,
// then the slot is emptied.
void PooledAudioBackend::release(std::size_t slot) {
  if (!slots_[slot]) return;
  stopSlot(slot);
  slots_[slot].reset();
}

PooledAudioBackend::Placement PooledAudioBackend::placementOf(const Voice& voice) const {
  Placement placement;
  placement.gain = voice.volume;
  const Source* source = findSource(voice.source);
  if (source == nullptr) return placement;
  placement.gain *= voice.kind == VoiceKind::main ? source->volume : voice.sourceVolumeAtStart;
  placement.position = voice.ownPosition ? voice.ownPosition : source->position;
  placement.range = source->range;
  return placement;
}

const PooledAudioBackend::Source* PooledAudioBackend::findSource(SourceId source) const {
  auto found = sources_.find(source.value);
  return found != sources_.end() ? &found->second : nullptr;
}

// Releasing empties slots in place and never resizes the vector, so the loop can go on through it.
template <typename Match>
void PooledAudioBackend::releaseWhere(Match match) {
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    if (slots_[slot] && match(*slots_[slot])) release(slot);
  }
}

VoiceInfo PooledAudioBackend::describe(const Voice& voice) const {
  const Placement placement = placementOf(voice);
  VoiceInfo info;
  info.id = voice.id;
  info.source = voice.source;
  info.clip = voice.clip->name();
  info.kind = voice.kind;
  info.loop = voice.loop;
  info.volume = voice.volume;
  info.gain = placement.gain;
  info.position = placement.position;
  info.elapsed = voice.elapsed;
  return info;
}

}  // namespace ww
