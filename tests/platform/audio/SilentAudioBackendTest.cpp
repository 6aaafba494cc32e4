// The voice rules every backend shares, observed on the silent backend: one-
// shots overlap and run out by their length, keeping the volume they started
// at; a main play replaces the last and follows its source's volume; source
// position reaches voices already sounding; a full pool steals but never a
// main play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/audio/SilentAudioBackend.h"

namespace ww {
namespace {

using Names = std::vector<std::string>;

// The sample count is cut to a whole number, so 0.25 s gives 5512 samples, a hair under the asked
// length. The samples all hold the same level, so such a clip is as loud at its end as at its
// start and never looks died down to a full pool.
ClipPtr clipOf(const std::string& name, float seconds) {
  const auto count = static_cast<std::size_t>(seconds * 22050.0f);
  return std::make_shared<const AudioClip>(name, SampleRate::low, std::vector<std::int16_t>(count, 1000));
}

// The order of the members matters: source is initialized by a call on audio, so audio has to be
// declared first. The three lengths are far enough apart that a test can let one clip run out
// while the others still sound.
class SilentBackendTest : public testing::Test {
 protected:
  SilentAudioBackend audio;
  SourceId source = audio.createSource();
  ClipPtr long_ = clipOf("long", 1.0f);
  ClipPtr short_ = clipOf("short", 0.25f);
  ClipPtr music = clipOf("music", 2.0f);
};

// The frame times add up to 0.2, 0.3 and 1.0 s against lengths of 0.25 and 1 s. Both short copies
// therefore end in the second update, and the long clip ends when its full length is reached,
// without having to pass it.
TEST_F(SilentBackendTest, OneShotsOverlapAndEachEndsAfterItsLength) {
  EXPECT_TRUE(audio.playOneShot(source, long_));
  EXPECT_TRUE(audio.playOneShot(source, short_));
  EXPECT_TRUE(audio.playOneShot(source, short_));
  EXPECT_EQ(audio.voiceCount(source), 3u);
  EXPECT_EQ(audio.soundingClips(source), (Names{"long", "short", "short"}));

  audio.update(0.2f);
  EXPECT_EQ(audio.voiceCount(), 3u) << "nothing has played out yet";
  audio.update(0.1f);
  EXPECT_EQ(audio.soundingClips(source), (Names{"long"}));
  audio.update(0.7f);
  EXPECT_EQ(audio.voiceCount(), 0u);
  EXPECT_FALSE(audio.isPlaying(source));
}

// Two replacements are made: a looping main by a different clip, then that clip by itself. The
// second comes 0.1 s into the clip, so an elapsed time of 0 proves a real restart. The one-shot
// has by then run through both updates, 0.5 + 0.1 = 0.6 s.
TEST_F(SilentBackendTest, AMainPlayReplacesTheLastOneFromTheStartAndSparesOneShots) {
  audio.playOneShot(source, long_);
  audio.playMain(source, music, MainPlay::looping(0.6f));
  audio.update(0.5f);
  audio.playMain(source, short_);
  EXPECT_EQ(audio.soundingClips(source), (Names{"long", "short"}));

  audio.update(0.1f);
  audio.playMain(source, short_);  // the same clip again starts over
  const std::vector<VoiceInfo> voices = audio.voices(source);
  ASSERT_EQ(voices.size(), 2u);
  EXPECT_EQ(voices[1].kind, VoiceKind::main);
  EXPECT_FLOAT_EQ(voices[1].elapsed, 0.0f);
  EXPECT_FLOAT_EQ(voices[0].elapsed, 0.6f) << "the one-shot kept running";
  EXPECT_TRUE(audio.isPlaying(source));
}

// The 300 frames make 5 s. The looping clip is 2 s long, so its elapsed time wraps twice and reads
// 5 - 2 * 2 = 1 s; the tolerance takes up the rounding of 300 small additions. The other source
// shows that wrapping belongs to the play, since its 0.25 s main ends.
TEST_F(SilentBackendTest, ALoopingMainPlayNeverRunsOutButAOnceMainDoes) {
  const SourceId other = audio.createSource();
  audio.playMain(source, music, MainPlay::looping());
  audio.playMain(other, short_);
  for (int frame = 0; frame < 300; ++frame) audio.update(1.0f / 60.0f);
  EXPECT_TRUE(audio.isPlaying(source));
  EXPECT_FALSE(audio.isPlaying(other));
  const std::vector<VoiceInfo> voices = audio.voices(source);
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_NEAR(voices[0].elapsed, 1.0f, 1e-3f) << "5 s into a 2 s loop";
}

TEST_F(SilentBackendTest, StoppingReachesOnlyWhatWasAskedFor) {
  const SourceId other = audio.createSource();
  audio.playMain(source, music, MainPlay::looping());
  audio.playOneShot(source, long_);
  audio.playOneShot(other, long_);

  audio.stopMain(source);
  EXPECT_EQ(audio.soundingClips(source), (Names{"long"}));
  // The long one-shot still sounds here, so isPlaying answers for the main play alone; voiceCount
  // is the call that tells whether a source has gone quiet.
  EXPECT_FALSE(audio.isPlaying(source));

  // Unlike stopMain, this takes the one-shots too, but only those of the given source: the same
  // clip on the other source goes on.
  audio.stop(source);
  EXPECT_EQ(audio.voiceCount(source), 0u);
  EXPECT_EQ(audio.voiceCount(other), 1u);

  audio.playMain(other, music);
  audio.playMain(other, nullptr);  // nothing to play still ends the old main play
  EXPECT_EQ(audio.soundingClips(other), (Names{"long"}));
}

// A voice's gain is its own volume times a source volume; the kinds differ in when that source
// volume is read. A one-shot takes it once at the start, 0.5 * 1 and 1.0 * 0.5 here, while the
// main play uses the current one, 0.8 * 0.1 = 0.08.
TEST_F(SilentBackendTest, OneShotsKeepTheirStartVolumeAndTheMainPlayFollowsItsSource) {
  audio.playOneShot(source, long_, 0.5f);
  audio.playMain(source, music, MainPlay::looping(0.8f));
  audio.setSourceVolume(source, 0.5f);
  audio.playOneShot(source, short_, 1.0f);
  audio.setSourceVolume(source, 0.1f);  // a quiet effect set up next must not dip the others

  const std::vector<VoiceInfo> voices = audio.voices(source);
  ASSERT_EQ(voices.size(), 3u);
  EXPECT_FLOAT_EQ(voices[0].gain, 0.5f) << "started at source volume 1";
  EXPECT_FLOAT_EQ(voices[1].gain, 0.08f) << "the music follows the source";
  EXPECT_FLOAT_EQ(voices[2].gain, 0.5f) << "started at source volume 0.5";
  EXPECT_FLOAT_EQ(voices[0].volume, 0.5f) << "the play's own volume is kept";
  EXPECT_FLOAT_EQ(audio.sourceVolume(source), 0.1f);
}

// The same range rule is checked at the three places a volume enters: master, source and single
// play. Values that are not finite become 0, so infinity gives silence and not full volume, and
// NaN, which would pass through a plain comparison clamp, never reaches a gain.
TEST_F(SilentBackendTest, VolumesAreClampedToTheFaderRange) {
  struct Case {
    float asked;
    float kept;
  };
  const Case cases[] = {{-0.5f, 0.0f}, {0.3f, 0.3f}, {2.0f, 1.0f},
                        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                        {std::numeric_limits<float>::infinity(), 0.0f}};
  for (const Case& c : cases) {
    audio.setMasterVolume(c.asked);
    EXPECT_FLOAT_EQ(audio.masterVolume(), c.kept) << c.asked;
    audio.setSourceVolume(source, c.asked);
    EXPECT_FLOAT_EQ(audio.sourceVolume(source), c.kept) << c.asked;
    // The voice from the previous case is still sounding, as no time passes in this loop. Stopping
    // it leaves exactly one voice to look at, and the source goes back to 1 so that a case which
    // set it to 0 does not carry over.
    audio.stop(source);
    audio.setSourceVolume(source, 1.0f);
    audio.playOneShot(source, short_, c.asked);
    ASSERT_EQ(audio.voices(source).size(), 1u);
    EXPECT_FLOAT_EQ(audio.voices(source)[0].volume, c.kept) << c.asked;
  }
}

// Each refusal returns an id that tests false and leaves neither a voice nor a log entry behind.
// The cases cover a missing clip, a clip without samples, a destroyed source and a default id that
// no createSource call returned.
TEST_F(SilentBackendTest, NothingToPlayOrNowhereToPlayItStartsNoVoice) {
  const SourceId gone = audio.createSource();
  audio.destroySource(gone);
  const ClipPtr empty = std::make_shared<const AudioClip>("empty", SampleRate::high, std::vector<std::int16_t>{});

  EXPECT_FALSE(audio.playOneShot(source, nullptr));
  EXPECT_FALSE(audio.playOneShot(source, empty));
  EXPECT_FALSE(audio.playOneShot(gone, short_));
  EXPECT_FALSE(audio.playOneShot(SourceId{}, short_));
  EXPECT_FALSE(audio.playMain(gone, music));
  EXPECT_FALSE(audio.playAtPoint(nullptr, Vec3{1.0f}));
  EXPECT_EQ(audio.voiceCount(), 0u);
  EXPECT_TRUE(audio.playLog().empty());
  // A source that no longer exists reads as volume 0, not as the 1 a new source starts with.
  EXPECT_FLOAT_EQ(audio.sourceVolume(gone), 0.0f);
}

// Both kinds of voice must go with the source, as nothing could stop a looping main once its id is
// dead. A fresh id for the next source keeps an old copy of the destroyed id from steering the new
// one.
TEST_F(SilentBackendTest, DestroyingASourceSilencesIt) {
  audio.playMain(source, music, MainPlay::looping());
  audio.playOneShot(source, long_);
  audio.destroySource(source);
  EXPECT_EQ(audio.voiceCount(), 0u);
  EXPECT_FALSE(audio.isPlaying(source));
  EXPECT_NE(audio.createSource(), source) << "ids are not handed out twice";
}

// One bad frame time could do lasting harm: NaN added to an elapsed time stays NaN and never
// compares as finished, infinity would end every one-shot at once, and a negative step would run
// time backwards. The elapsed time must still be exactly 0 after all four.
TEST_F(SilentBackendTest, UnusableFrameTimesAdvanceNothing) {
  audio.playOneShot(source, short_);
  for (float dt : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 0.0f}) {
    audio.update(dt);
  }
  ASSERT_EQ(audio.voices(source).size(), 1u);
  EXPECT_FLOAT_EQ(audio.voices(source)[0].elapsed, 0.0f);
}

// The log keeps plays in the order they were started, with the position each had at that moment.
// The first source was never placed, so its entry has no position at all, which is different from
// standing at the origin.
TEST_F(SilentBackendTest, PlayLogRecordsWhatWouldHaveBeenHeard) {
  const SourceId placed = audio.createSource();
  audio.setSourcePosition(placed, Vec3{1.0f, 2.0f, 3.0f});
  audio.playOneShot(source, short_, 0.7f);
  audio.playMain(placed, music, MainPlay::looping(0.4f));
  audio.playOneShot(placed, short_, 1.0f, Vec3{9.0f, 0.0f, 0.0f});
  audio.playAtPoint(long_, Vec3{0.0f, 0.0f, -5.0f}, 0.9f);

  const auto& log = audio.playLog();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].clip, "short");
  EXPECT_FLOAT_EQ(log[0].volume, 0.7f);
  EXPECT_EQ(log[0].source, source);
  EXPECT_FALSE(log[0].position.has_value());
  EXPECT_EQ(log[1].kind, VoiceKind::main);
  EXPECT_TRUE(log[1].loop);
  EXPECT_EQ(log[1].position, (Vec3{1.0f, 2.0f, 3.0f})) << "a play without a point sounds from its source";
  EXPECT_EQ(log[2].position, (Vec3{9.0f, 0.0f, 0.0f}));
  EXPECT_EQ(log[3].clip, "long");
  EXPECT_EQ(log[3].position, (Vec3{0.0f, 0.0f, -5.0f}));
  // A play at a point belongs to neither of the test's sources, so stopping or moving one of those
  // does not reach it.
  EXPECT_NE(log[3].source, source);
  EXPECT_NE(log[3].source, placed);
}

// Voices come back in the order they started, so index 0 is the main play and index 1 the one-shot
// with its own point. Clearing the source's position also reaches the sounding main play, which
// becomes unplaced again.
TEST_F(SilentBackendTest, MovingASourceMovesItsVoicesButNotOnesWithTheirOwnPoint) {
  audio.playMain(source, music, MainPlay::looping());
  audio.playOneShot(source, long_, 1.0f, Vec3{5.0f, 0.0f, 0.0f});
  audio.setSourcePosition(source, Vec3{0.0f, 1.0f, 0.0f});
  std::vector<VoiceInfo> voices = audio.voices(source);
  ASSERT_EQ(voices.size(), 2u);
  EXPECT_EQ(voices[0].position, (Vec3{0.0f, 1.0f, 0.0f}));
  EXPECT_EQ(voices[1].position, (Vec3{5.0f, 0.0f, 0.0f}));

  audio.setSourcePosition(source, std::nullopt);
  EXPECT_FALSE(audio.voices(source)[0].position.has_value());
}

// Ten plays more than the limit push out c0 to c9, which leaves c10 at the front. Each clip lasts
// about 0.01 s and is followed by 0.02 s of time, so voices run out between plays and the pool's
// own limit stays out of the test.
TEST_F(SilentBackendTest, PlayLogKeepsOnlyTheNewestPlays) {
  for (std::size_t i = 0; i < SilentAudioBackend::kPlayLogLimit + 10; ++i) {
    audio.playOneShot(source, clipOf("c" + std::to_string(i), 0.01f));
    audio.update(0.02f);
  }
  ASSERT_EQ(audio.playLog().size(), SilentAudioBackend::kPlayLogLimit);
  EXPECT_EQ(audio.playLog().front().clip, "c10");
  EXPECT_EQ(audio.playLog().back().clip, "c" + std::to_string(SilentAudioBackend::kPlayLogLimit + 9));
}

// The clips have a constant level, so loudness cannot decide and age does: "first" is 0.1 s old
// when "third" needs a voice and "second" is new. The music is older than nobody but still counts
// as untouchable, being a main play.
TEST(SilentBackendPoolTest, OfEqualOneShotsAFullPoolStealsTheEarliestAndKeepsMainPlays) {
  SilentAudioBackend audio(3);
  const SourceId source = audio.createSource();
  audio.playMain(source, clipOf("music", 2.0f), MainPlay::looping());
  audio.playOneShot(source, clipOf("first", 1.0f));
  audio.update(0.1f);
  audio.playOneShot(source, clipOf("second", 1.0f));
  const VoiceId third = audio.playOneShot(source, clipOf("third", 1.0f));
  EXPECT_TRUE(third);
  EXPECT_EQ(audio.voiceCount(), 3u);
  EXPECT_EQ(audio.soundingClips(source), (Names{"music", "second", "third"}));
}

// A hit that dies away over its 1.5 s, like a crash.
ClipPtr decaying(const std::string& name, ClipRole role) {
  std::vector<float> samples(static_cast<std::size_t>(1.5f * 22050.0f));
  // The level drops by a factor e every 0.3 s: 0.8 at the start, about 0.29 at 0.3 s, 0.11 at 0.6
  // s and 0.005 at the end. How far a copy has died down thus follows from its age.
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.8f * std::exp(-static_cast<float>(i) / (0.3f * 22050.0f));
  return AudioClip::fromFloats(name, SampleRate::low, samples, role);
}

// By the first steal crash_a is 0.7 s old and down to about 0.08, while crash_b at 0.1 s still has
// about 0.57, so crash_a goes. The jingle then takes crash_b, since crash_c has only just begun at
// 0.8. The pickup, older than both, is passed over each time.
TEST(SilentBackendPoolTest, AFullPoolGivesUpTheQuietestDebrisAndNeverACueForDebris) {
  SilentAudioBackend audio(4);
  const SourceId source = audio.createSource();
  audio.playMain(source, clipOf("music", 2.0f), MainPlay::looping());
  audio.playOneShot(source, clipOf("pickup", 2.0f));  // the oldest one-shot, and a cue
  audio.playOneShot(source, decaying("crash_a", ClipRole::debris));
  audio.update(0.6f);
  audio.playOneShot(source, decaying("crash_b", ClipRole::debris));
  audio.update(0.1f);

  EXPECT_TRUE(audio.playOneShot(source, decaying("crash_c", ClipRole::debris)));
  EXPECT_EQ(audio.soundingClips(source), (Names{"music", "pickup", "crash_b", "crash_c"}))
      << "the crash that has died down most went";
  EXPECT_TRUE(audio.playOneShot(source, clipOf("jingle", 1.0f)));
  EXPECT_EQ(audio.soundingClips(source), (Names{"music", "pickup", "crash_c", "jingle"}))
      << "a cue takes a crash's voice before another cue's";

  // The button takes crash_c, the last debris voice. Counting through the test, crash_c, jingle,
  // button and reward each stole one voice, which makes the 4 below, and crash_d is the single
  // play dropped.
  audio.playOneShot(source, clipOf("button", 1.0f));  // now only cues and the music
  EXPECT_FALSE(audio.playOneShot(source, decaying("crash_d", ClipRole::debris))) << "a crash never cuts a cue";
  EXPECT_TRUE(audio.playOneShot(source, clipOf("reward", 1.0f))) << "a cue still takes another cue's voice";
  EXPECT_EQ(audio.voiceCount(), 4u);
  EXPECT_EQ(audio.poolStats().dropped, 1u);
  EXPECT_EQ(audio.poolStats().stolenForRoom, 4u);
}

// The pool has 24 voices and few are in use, so it is the cap per clip that forces the
// replacement, and it is counted apart from steals for room. The glass has died down as long as
// the oldest crash, so it would be a candidate if the choice were not limited to the same clip.
TEST(SilentBackendPoolTest, AFifthCopyOfOneClipReplacesTheCopyThatHasDiedDownMost) {
  SilentAudioBackend audio(24);
  const SourceId source = audio.createSource();
  const ClipPtr crash = decaying("crash", ClipRole::debris);
  audio.playOneShot(source, decaying("glass", ClipRole::debris));
  for (std::size_t i = 0; i < PooledAudioBackend::kCopiesPerClip; ++i) {
    audio.playOneShot(source, crash);
    audio.update(0.1f);
  }
  // Index 0 is the glass, so index 1 is the first crash, 0.4 s old against 0.1 s for the latest.
  // Its id is kept because the copies share one name and cannot be told apart by it.
  const VoiceId oldest = audio.voices(source)[1].id;
  EXPECT_TRUE(audio.playOneShot(source, crash));
  const std::vector<VoiceInfo> voices = audio.voices(source);
  EXPECT_EQ(std::count_if(voices.begin(), voices.end(), [](const VoiceInfo& v) { return v.clip == "crash"; }),
            static_cast<long>(PooledAudioBackend::kCopiesPerClip));
  EXPECT_TRUE(std::none_of(voices.begin(), voices.end(), [&](const VoiceInfo& v) { return v.id == oldest; }));
  EXPECT_EQ(voices.front().clip, "glass") << "other clips are not touched";
  EXPECT_EQ(audio.poolStats().stolenForCopies, 1u);
}

// With both voices held by main plays there is nothing a one-shot may take. A new main play still
// fits, because the old one on the same source gives up its voice; the other source's main is not
// touched for it.
TEST(SilentBackendPoolTest, APoolOfMainPlaysRefusesOneShotsButStillReplacesMains) {
  SilentAudioBackend audio(2);
  const SourceId menu = audio.createSource();
  const SourceId wind = audio.createSource();
  audio.playMain(menu, clipOf("music", 2.0f), MainPlay::looping());
  audio.playMain(wind, clipOf("wind", 2.0f), MainPlay::looping());
  EXPECT_FALSE(audio.playOneShot(menu, clipOf("click", 0.1f)));
  EXPECT_TRUE(audio.playMain(menu, clipOf("other_music", 2.0f), MainPlay::looping()));
  EXPECT_EQ(audio.soundingClips(menu), (Names{"other_music"}));
  EXPECT_EQ(audio.soundingClips(wind), (Names{"wind"}));
}

TEST(SilentBackendPoolTest, ListenerAndCapacityAreReported) {
  SilentAudioBackend audio;
  EXPECT_FALSE(audio.audible());
  EXPECT_EQ(audio.voiceCapacity(), PooledAudioBackend::kDefaultVoiceCapacity);
  ListenerPose pose;
  pose.position = Vec3{3.0f, 4.0f, 5.0f};
  pose.forward = Vec3{1.0f, 0.0f, 0.0f};
  audio.setListener(pose);
  EXPECT_EQ(audio.listener().position, pose.position);
  EXPECT_EQ(audio.listener().forward, pose.forward);
  EXPECT_EQ(SilentAudioBackend(0).voiceCapacity(), 1u) << "a pool always has room for one voice";
}

}  // namespace
}  // namespace ww
