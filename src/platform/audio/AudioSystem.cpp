// The audio system, the clip field reader and the AudioSource component.
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipField.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"

namespace ww {

// ---- system ---------------------------------------------------------------------

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

// A frame also makes one named clip not made yet, while sound is heard (a
// silent run never needs the samples of a clip it does not play).
void AudioSystem::frame(Engine& engine) {
  backend_->update(engine.time().unscaledDelta());
  if (backend_->audible()) clips().makeNext();
}

void AudioSystem::playClipAtPoint(const ClipPtr& clip, Vec3 position, float volume) {
  // A null clip is dropped here and never reaches the backend.
  if (clip) backend_->playAtPoint(clip, position, volume);
}

ClipLibrary& AudioSystem::clips() {
  // Built on the first call and shared by every AudioSystem, so clip fields can be read with no
  // audio system present and made clips outlive any one engine.
  static ClipLibrary library;
  return library;
}

// Null both when no engine is current and when the current one has no audio system, so callers
// need a single check.
AudioSystem* audioSystem() {
  Engine* engine = Engine::current();
  return engine ? engine->system<AudioSystem>() : nullptr;
}

FieldError FieldTraits<ClipPtr>::read(const FieldValue& v, ClipPtr& out) {
  if (v.kind == FieldValue::Kind::Null || (v.kind == FieldValue::Kind::String && v.text.empty())) {
    out.reset();
    return {};
  }
  if (v.kind != FieldValue::Kind::String) return kindMismatch("a clip name", v);
  // Only looks the name up; no samples are synthesized while a scene loads. An unknown name leaves
  // the field null as well as returning the error.
  out = AudioSystem::clips().clip(v.text);
  if (!out) return fmt::format("no clip named '{}'", v.text);
  return {};
}

// ---- source -----------------------------------------------------------------------

SourceId AudioSource::ensureSource() {
  AudioSystem* system = Engine::of(engine()).system<AudioSystem>();
  if (!system) return {};
  if (!hasSource_) {
    source_ = system->backend().createSource();
    hasSource_ = true;
    // Hands over a volume set before the source existed, whether from scene data or setVolume().
    system->backend().setSourceVolume(source_, volume);
  }
  return source_;
}

void AudioSource::awake() {
  if (playOnAwake) play();
}

void AudioSource::onDestroy() {
  AudioSystem* system = Engine::of(engine()).system<AudioSystem>();
  if (system && hasSource_) system->backend().destroySource(source_);
  // Keeps the other methods from using the destroyed id.
  hasSource_ = false;
}

void AudioSource::setVolume(float v) {
  // The value is kept even with no source yet; ensureSource() passes it on later. Once a source
  // exists, assigning the field directly does not reach the backend.
  volume = std::clamp(v, 0.0f, 1.0f);
  if (AudioSystem* system = Engine::of(engine()).system<AudioSystem>(); system && hasSource_)
    system->backend().setSourceVolume(source_, volume);
}

void AudioSource::play() {
  AudioSystem* system = Engine::of(engine()).system<AudioSystem>();
  const SourceId id = ensureSource();
  // With no clip set this returns before playMain, so a main play already sounding carries on.
  if (!system || !clip) return;
  // Played at 1.0 because the source's volume already scales the main play; passing volume here
  // would apply it twice, turning 0.5 into 0.25.
  system->backend().playMain(id, clip, loop ? MainPlay::looping(1.0f) : MainPlay::once(1.0f));
}

void AudioSource::stop() {
  if (AudioSystem* system = Engine::of(engine()).system<AudioSystem>(); system && hasSource_) system->backend().stop(source_);
}

bool AudioSource::isPlaying() const {
  AudioSystem* system = Engine::of(engine()).system<AudioSystem>();
  return system && hasSource_ && system->backend().isPlaying(source_);
}

void AudioSource::playOneShot(const ClipPtr& oneShot, float volumeScale) {
  AudioSystem* system = Engine::of(engine()).system<AudioSystem>();
  const SourceId id = ensureSource();
  if (!system || !oneShot) return;
  // The backend multiplies this by the source's volume at the start: a scale of 0.5 on a source at
  // 0.8 sounds at 0.4.
  system->backend().playOneShot(id, oneShot, volumeScale);
}

void registerAudioComponents() {
  TypeRegistry::global()
      .add<AudioSource>("AudioSource")
      .field("clip", &AudioSource::clip)
      .field("volume", &AudioSource::volume)
      .field("loop", &AudioSource::loop)
      .field("playOnAwake", &AudioSource::playOnAwake);
}

}  // namespace ww
