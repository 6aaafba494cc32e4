// An object's sound emitter: a volume, a clip for its main play (music,
// ambience; looping or not, restarted from the beginning by play()), and
// one-shots that overlap and run to their end. Without an audio system it
// keeps its state and plays nothing.
#pragma once
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTypes.h"
#include "platform/audio/ClipField.h"
#include "platform/core/Component.h"

namespace ww {

class AudioSource : public Component {
 public:
  ClipPtr clip;             // the main play's clip
  float volume = 1.0f;      // 0..1: the main play follows it, a one-shot takes it at its start
  bool loop = false;
  bool playOnAwake = false;

  void awake() override;
  void onDestroy() override;

  void setVolume(float v);
  float getVolume() const { return volume; }
  void setClip(ClipPtr c) { clip = std::move(c); }
  void play();                                         // the main clip from its start
  void stop();
  bool isPlaying() const;
  void playOneShot(const ClipPtr& oneShot, float volumeScale = 1.0f);  // overlaps what sounds

 private:
  SourceId ensureSource();
  SourceId source_;
  bool hasSource_ = false;
};

void registerAudioComponents();

}  // namespace ww
