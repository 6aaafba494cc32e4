// --audio-out from outside: a seeded bot match on City, music and all,
// mixed into a WAV file that is read back here. The mix never reaches full
// scale, no voice leaves it with a step, and it is not silent.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

// Runs the game binary as a separate process and judges the sound file it writes. Each test starts
// a run in a temporary folder of its own, takes the exit code and the JSON report on the last
// output line, then compares that report with the samples read back from the WAV file. The exit
// code has to be checked before the report is parsed, since a failed run need not print one.
struct GameRun {
  int exitCode = -1;
  std::string out;
};

GameRun runGame(const std::string& args) {
  GameRun run;
  // The command goes through a shell, which is why callers put paths in single quotes. Error
  // output is dropped so it can't mix with the report on standard output.
  FILE* pipe = popen((std::string(WW_BINARY) + " " + args + " 2>/dev/null").c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) run.out += buffer.data();
  const int status = pclose(pipe);
  // A run ended by a signal has no exit code and counts as -1, the same as a pipe that could not
  // be opened, so it can't pass for success.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

nlohmann::json lastLine(std::string out) {
  while (!out.empty() && out.back() == '\n') out.pop_back();
  // Trailing newlines are gone by now, so the last newline left comes just before the report; with
  // none left, the whole output is the report. Text that isn't JSON makes parse throw and fails
  // the test.
  return nlohmann::json::parse(out.substr(out.rfind('\n') == std::string::npos ? 0 : out.rfind('\n') + 1));
}

struct Wav {
  int channels = 0, rate = 0, bits = 0;
  std::vector<std::int16_t> samples;
};

std::uint32_t little(const std::vector<unsigned char>& bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  // Goes from the last byte to the first, because the lowest byte is stored first: 44 AC 00 00
  // becomes 0xAC44, which is 44100.
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

Wav readWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  Wav wav;
  // The fields are read at the fixed places of a plain 44-byte header. A short or foreign file
  // returns zero channels, which the caller's check on the channels catches.
  if (bytes.size() < 44 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF") return wav;
  wav.channels = static_cast<int>(little(bytes, 22, 2));
  wav.rate = static_cast<int>(little(bytes, 24, 4));
  wav.bits = static_cast<int>(little(bytes, 34, 2));
  const std::uint32_t dataBytes = little(bytes, 40, 4);
  // A header that promises more data than the file holds, as after a broken-off write, gives no
  // samples at all.
  if (44 + dataBytes > bytes.size()) return wav;
  for (std::size_t at = 44; at + 1 < 44 + dataBytes; at += 2)
    wav.samples.push_back(static_cast<std::int16_t>(little(bytes, at, 2)));
  return wav;
}

class AudioOutTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/ww-audio-XXXXXX";
    dir = mkdtemp(tmpl);
  }
  void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }
  std::string dir;
};

}  // namespace

// From the start-up scene, so the music object is there when City loads.
TEST_F(AudioOutTest, ABotMatchOnCityNeverReachesFullScaleNeverStepsAndIsHeard) {
  const std::string wavPath = dir + "/city.wav";
  const GameRun run = runGame("--headless --scene Boot --do 'wait 2' --do 'load City' --bot --seed 5 --prefs '" + dir +
                          "/prefs.sqlite3' --audio-out '" + wavPath + "'");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const nlohmann::json line = lastLine(run.out);
  ASSERT_EQ(line["finished"], true);
  const nlohmann::json& audio = line["audio"];
  ASSERT_EQ(audio["written"], true) << audio;

  const Wav wav = readWav(wavPath);
  ASSERT_EQ(wav.channels, 2);
  ASSERT_EQ(wav.rate, 44100);
  ASSERT_EQ(wav.bits, 16);
  // The two channels alternate in the data, so one second is 2 x 44100 samples.
  const double seconds = static_cast<double>(wav.samples.size()) / (2.0 * 44100.0);
  EXPECT_NEAR(seconds, audio["seconds"].get<double>(), 0.001);
  EXPECT_GT(seconds, line["seconds"].get<double>()) << "the whole run: countdown, match and results";

  int loudest = 0;
  double energy = 0.0;
  for (std::int16_t sample : wav.samples) {
    // Widened to int first: the lowest sample, -32768, has no positive 16-bit counterpart. As
    // 32768 it rightly fails the full-scale check.
    loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    energy += static_cast<double>(sample) * sample;
  }
  EXPECT_LT(loudest, 32767) << "the mix reached full scale";
  // -0.9 dB is about 0.90 of full scale, a peak near 29540.
  EXPECT_LE(20.0 * std::log10(loudest / 32767.0), -0.9) << "above the limiter's ceiling";
  // The mean square over both channels, in decibels below a full scale of 32767.
  const double rmsDb = 10.0 * std::log10(energy / static_cast<double>(wav.samples.size())) - 20.0 * std::log10(32767.0);
  EXPECT_GT(rmsDb, -30.0) << "close to silent";
  EXPECT_GT(audio["loudness_lufs"].get<double>(), -30.0);

  // Voices were stopped early all through the match; none of them, nor any
  // that played out, left the mix with more than a trace of a step.
  EXPECT_GT(audio["stolen_for_room"].get<int>() + audio["stolen_for_copies"].get<int>(), 100);
  // Reading a null as a number would throw, so the limit applies only if the run reported a step.
  if (!audio["largest_end_step_dbfs"].is_null()) {
    EXPECT_LT(audio["largest_end_step_dbfs"].get<double>(), -60.0);
  }
  EXPECT_EQ(audio["cut"], 0);
}

TEST_F(AudioOutTest, TheFileRunsExactlyAsLongAsTheRunAndASilentSceneIsSilent) {
  const std::string wavPath = dir + "/empty.wav";
  const GameRun run = runGame("--headless --scene Empty --frames 89 --prefs '" + dir + "/prefs.sqlite3' --audio-out '" +
                              wavPath + "'");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const nlohmann::json line = lastLine(run.out);
  const Wav wav = readWav(wavPath);
  // Asking for 89 frames gives 90 in the file: 2 x 44100 x 90 / 60 = 132300 samples.
  EXPECT_EQ(wav.samples.size(), 2u * 44100u * 90u / 60u) << "90 frames of 1/60 s";
  EXPECT_NEAR(line["audio"]["seconds"].get<double>(), line["seconds"].get<double>(), 1e-3);
  EXPECT_TRUE(std::all_of(wav.samples.begin(), wav.samples.end(), [](std::int16_t s) { return s == 0; }));
  EXPECT_TRUE(line["audio"]["loudness_lufs"].is_null()) << "silence has no loudness";
}

TEST_F(AudioOutTest, AFileThatCannotBeWrittenFailsTheRunBeforeItStarts) {
  // The temporary folder exists but the folders below it don't, so the file can't be created.
  const GameRun run = runGame("--headless --scene Empty --frames 10 --prefs '" + dir + "/prefs.sqlite3' --audio-out '" +
                          dir + "/no/such/folder/out.wav'");
  EXPECT_EQ(run.exitCode, 2);
}
