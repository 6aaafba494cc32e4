// Device and context set-up and the stream: processed buffers are refilled
// from the mix and queued again. Every AL call of the game lives here;
// failures leave the stream quiet, never throw.
#include "platform/audio/backend/OpenALAudioBackend.h"

#include "platform/core/Log.h"

namespace ww {
namespace {

// Opens a device, then keeps one source playing from a ring of buffers filled by the mixer. open()
// acquires device, context, source and buffers in that order and hands them to the object only
// when all exist. The first advanceOutput() fills the whole queue and starts the source; later
// calls refill just the buffers the device has finished with. Buffers pass through fill(), which
// renders a block, uploads it and queues it.
std::string openedName(ALCdevice* device) {
  const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
  return name != nullptr ? std::string(name) : std::string();
}

void closeDevice(ALCdevice* device, ALCcontext* context) {
  // The context is released from being current first, because a current context may not be
  // destroyed, and the device is closed last because the context belongs to it.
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
  // Clears any earlier error, so the check below speaks only for the two generate calls.
  alGetError();
  ALuint source = 0;
  std::array<ALuint, kQueuedBuffers> buffers{};
  alGenSources(1, &source);
  alGenBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
  if (alGetError() != AL_NO_ERROR) {
    closeDevice(device, context);
    return nullptr;
  }
  // The mix arrives finished: flat, at the listener, with no fall-off of its own.
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
  alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
  return std::unique_ptr<OpenALAudioBackend>(
      new OpenALAudioBackend(device, context, source, buffers, openedName(device), voiceCapacity));
}

OpenALAudioBackend::OpenALAudioBackend(ALCdevice* device, ALCcontext* context, ALuint source,
                                       std::array<ALuint, kQueuedBuffers> buffers, std::string deviceName,
                                       std::size_t voiceCapacity)
    : MixingAudioBackend(voiceCapacity),
      device_(device),
      context_(context),
      source_(source),
      buffers_(buffers),
      block_(kFramesPerBuffer * kChannels),
      deviceName_(std::move(deviceName)) {}

OpenALAudioBackend::~OpenALAudioBackend() {
  stopAllSlots();
  alSourceStop(source_);
  // Detaching empties the queue; AL refuses to delete a buffer that is still attached to a source.
  alSourcei(source_, AL_BUFFER, 0);
  alDeleteSources(1, &source_);
  alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
  closeDevice(device_, context_);
}

void OpenALAudioBackend::advanceOutput(float) {
  if (!started_) {
    for (ALuint buffer : buffers_) fill(buffer);
    alSourcePlay(source_);
    started_ = true;
    return;
  }
  ALint processed = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
  // A buffer can be given new data only once it is off the queue, so each one is unqueued,
  // refilled and queued again at the back, which keeps the sound in order.
  for (ALint i = 0; i < processed; ++i) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    if (alGetError() != AL_NO_ERROR) break;
    fill(buffer);
  }
  // Looked at after the refill, so a restart finds fresh buffers waiting.
  ALint state = AL_PLAYING;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  if (state != AL_PLAYING) {
    // The queue ran dry during a long frame (a scene load): carry on.
    ++underruns_;
    alSourcePlay(source_);
  }
}

void OpenALAudioBackend::fill(ALuint buffer) {
  render(block_);
  // alBufferData copies the samples, so the single block_ can serve every buffer in turn.
  alBufferData(buffer, AL_FORMAT_STEREO16, block_.data(), static_cast<ALsizei>(block_.size() * sizeof(std::int16_t)),
               kSampleRate);
  alSourceQueueBuffers(source_, 1, &buffer);
}

}  // namespace ww
