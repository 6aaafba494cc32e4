// Device and context set-up, the AL source pool and clip uploads. Every
// AL call of the game lives here; failures leave a slot unplayed, never throw.
#include "platform/audio/backend/OpenALAudioBackend.h"

#include <array>

#include "platform/core/Log.h"

namespace ww {
namespace {

std::string openedName(ALCdevice* device) {
  const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
  return name != nullptr ? std::string(name) : std::string();
}

std::vector<ALuint> makeSources(std::size_t count) {
  std::vector<ALuint> sources;
  alGetError();
  for (std::size_t i = 0; i < count; ++i) {
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) break;
    sources.push_back(source);
  }
  return sources;
}

void closeDevice(ALCdevice* device, ALCcontext* context) {
  alcMakeContextCurrent(nullptr);
  if (context != nullptr) alcDestroyContext(context);
  alcCloseDevice(device);
}

}  // namespace

std::unique_ptr<OpenALAudioBackend> OpenALAudioBackend::open(std::string_view deviceName,
                                                             std::size_t voiceCapacity) {
  const std::string name(deviceName);
  ALCdevice* device = alcOpenDevice(name.empty() ? nullptr : name.c_str());
  if (device == nullptr) return nullptr;
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
    closeDevice(device, context);
    return nullptr;
  }
  std::vector<ALuint> sources = makeSources(voiceCapacity);
  if (sources.empty()) {
    closeDevice(device, context);
    return nullptr;
  }
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  return std::unique_ptr<OpenALAudioBackend>(
      new OpenALAudioBackend(device, context, std::move(sources), openedName(device)));
}

OpenALAudioBackend::OpenALAudioBackend(ALCdevice* device, ALCcontext* context, std::vector<ALuint> sources,
                                       std::string deviceName)
    : PooledAudioBackend(sources.size()),
      device_(device),
      context_(context),
      sources_(std::move(sources)),
      deviceName_(std::move(deviceName)) {}

OpenALAudioBackend::~OpenALAudioBackend() {
  stopAllSlots();
  alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
  for (const auto& [clip, upload] : buffers_) alDeleteBuffers(1, &upload.buffer);
  closeDevice(device_, context_);
}

void OpenALAudioBackend::startSlot(std::size_t slot, const Voice& voice, const Placement& placement) {
  const ALuint buffer = bufferFor(voice.clip);
  if (buffer == 0) return;  // left unplayed: the next update reclaims the slot
  const ALuint source = sources_[slot];
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
  placeSlot(slot, placement);
  alSourcePlay(source);
}

void OpenALAudioBackend::stopSlot(std::size_t slot) {
  const ALuint source = sources_[slot];
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, 0);
}

void OpenALAudioBackend::placeSlot(std::size_t slot, const Placement& placement) {
  const ALuint source = sources_[slot];
  alSourcef(source, AL_GAIN, placement.gain);
  if (!placement.position) {
    // Flat: pinned to the listener, with no fall-off.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    return;
  }
  alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
  alSource3f(source, AL_POSITION, placement.position->x, placement.position->y, placement.position->z);
  alSourcef(source, AL_REFERENCE_DISTANCE, placement.range.nearDistance);
  alSourcef(source, AL_MAX_DISTANCE, placement.range.farDistance);
  alSourcef(source, AL_ROLLOFF_FACTOR, 1.0f);
}

void OpenALAudioBackend::applyMasterVolume(float volume) { alListenerf(AL_GAIN, volume); }

void OpenALAudioBackend::applyListener(const ListenerPose& pose) {
  alListener3f(AL_POSITION, pose.position.x, pose.position.y, pose.position.z);
  const std::array<ALfloat, 6> orientation{pose.forward.x, pose.forward.y, pose.forward.z,
                                           pose.up.x,      pose.up.y,      pose.up.z};
  alListenerfv(AL_ORIENTATION, orientation.data());
}

bool OpenALAudioBackend::slotHasEnded(std::size_t slot, const Voice&) const {
  ALint state = AL_STOPPED;
  alGetSourcei(sources_[slot], AL_SOURCE_STATE, &state);
  return state != AL_PLAYING && state != AL_PAUSED;
}

ALuint OpenALAudioBackend::bufferFor(const ClipPtr& clip) {
  if (auto found = buffers_.find(clip.get()); found != buffers_.end()) return found->second.buffer;
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  if (alGetError() != AL_NO_ERROR) return 0;
  const std::span<const std::int16_t> pcm = clip->pcm();
  alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size_bytes()),
               static_cast<ALsizei>(clip->sampleRate()));
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    log::warning("audio: could not upload clip " + clip->name());
    return 0;
  }
  buffers_.emplace(clip.get(), Upload{clip, buffer});
  return buffer;
}

}  // namespace ww
