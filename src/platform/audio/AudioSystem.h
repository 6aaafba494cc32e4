// Sound on the frame loop: owns the output backend (a device, or silence) and
// the clip library, advances voices every frame in real time, and offers the
// clip-at-a-point play. Engine audio components reach it through the engine.
// Depends on: core; the backends bring OpenAL.
#pragma once
#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"

namespace ww {

class AudioSystem : public EngineSystem {
 public:
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend);

  void frame(Engine& engine) override;
  AudioBackend& backend() { return *backend_; }

  // A clip played once at a world point at the given volume (no source of its own).
  void playClipAtPoint(const ClipPtr& clip, Vec3 position, float volume = 1.0f);

  // The shared library every scene's clip fields resolve through.
  static ClipLibrary& clips();

 private:
  std::unique_ptr<AudioBackend> backend_;
};

AudioSystem* audioSystem();  // of the current engine; nullptr without sound set up

}  // namespace ww
