// The cost of mixing the game's sound ourselves: our voice mixer, master and
// look-ahead limiter against OpenAL Soft's own mixer (rendering through its
// loopback device, no sound card needed) on the same 24 voices of the game's
// clips, 1024 stereo frames per pass. What the choice to mix in our code and
// stream one source costs over letting OpenAL mix its sources.
#include <benchmark/benchmark.h>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/audio/ClipLibrary.h"
#include "platform/audio/MixingAudioBackend.h"

namespace {

constexpr std::size_t kVoices = 24;
constexpr std::size_t kFrames = 1024;
// With 24 voices and i % 8, each clip plays on three voices: voices 0, 8 and 16 all take
// crash_small. Both benchmarks index the same way, so they mix the same set.
constexpr std::array<std::string_view, 8> kClips{"crash_small", "crash_wood", "crash_big",     "glass",
                                                  "pickup_nuke", "coin",       "music_gameplay", "reward"};

class BenchMix final : public ww::MixingAudioBackend {
 public:
  BenchMix() : MixingAudioBackend(kVoices) {}
  bool audible() const override { return false; }
};

// The static is built on first use and shared by both benchmarks, so the preparation main asks for
// before the runs serves them both.
ww::ClipLibrary& library() {
  static ww::ClipLibrary clips;
  return clips;
}


void BM_OurMixAndLimiter(benchmark::State& state) {
  BenchMix mix;
  for (std::size_t i = 0; i < kVoices; ++i) {
    const ww::SourceId source = mix.createSource();
    mix.playMain(source, library().clip(kClips[i % kClips.size()]), ww::MainPlay::looping(0.3f));
  }
  // Interleaved stereo: 1024 frames need 2048 samples.
  std::vector<std::int16_t> out(kFrames * 2);
  for (auto _ : state) {
    mix.render(out);
    benchmark::DoNotOptimize(out.data());
  }
  // A rate inverted is seconds per iteration: 1000 passes in 0.02 s give 0.00002, which the
  // console shows with an SI suffix.
  state.counters["ns_per_pass"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_OpenALSoftMixer(benchmark::State& state) {
  // The loopback calls are an extension, so their addresses are looked up at run time. A missing
  // open function leaves the device null, and the benchmark is then skipped with an error instead
  // of calling through a null pointer.
  auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  ALCdevice* device = openLoopback ? openLoopback(nullptr) : nullptr;
  if (device == nullptr || renderSamples == nullptr) {
    state.SkipWithError("no OpenAL loopback device");
    return;
  }
  // Key and value pairs ended by a zero. The format must match what the loop reads back: stereo
  // 16-bit samples, two per frame in `out`.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                               ALC_FREQUENCY, 44100, 0};
  ALCcontext* context = alcCreateContext(device, attributes);
  alcMakeContextCurrent(context);
  std::vector<ALuint> buffers(kClips.size()), sources(kVoices);
  alGenBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
  for (std::size_t i = 0; i < kClips.size(); ++i) {
    const ww::ClipPtr clip = library().clip(kClips[i]);
    // OpenAL copies the samples into the buffer, so the clip pointer may go at the end of each
    // turn. The size is in bytes, not samples.
    alBufferData(buffers[i], AL_FORMAT_MONO16, clip->pcm().data(), static_cast<ALsizei>(clip->pcm().size_bytes()),
                 clip->sampleRate());
  }
  alGenSources(static_cast<ALsizei>(sources.size()), sources.data());
  for (std::size_t i = 0; i < kVoices; ++i) {
    alSourcei(sources[i], AL_BUFFER, static_cast<ALint>(buffers[i % buffers.size()]));
    alSourcei(sources[i], AL_LOOPING, AL_TRUE);
    // Relative to the listener and left at the default position, each source sits on the listener,
    // so distance does not change its gain.
    alSourcei(sources[i], AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(sources[i], AL_GAIN, 0.3f);
    alSourcePlay(sources[i]);
  }
  std::vector<std::int16_t> out(kFrames * 2);
  for (auto _ : state) {
    // The count is in frames, so 1024 fills all 2048 samples of `out`.
    renderSamples(device, out.data(), static_cast<ALCsizei>(kFrames));
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["ns_per_pass"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // Sources go first, because a buffer still attached to a source cannot be deleted. The context
  // is then released before it is destroyed, and the device closes last.
  alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
  alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

}  // namespace

BENCHMARK(BM_OurMixAndLimiter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenALSoftMixer)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  library().prepareAll();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // 1000 * 1024 / 44100 is about 23.2 ms, the time a pass has to beat to keep up with playback.
  std::printf("one pass is %.1f ms of sound\n", 1000.0 * kFrames / 44100.0);
  return 0;
}
