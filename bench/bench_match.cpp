// What a match costs per frame as the city grows: the bot plays the timed
// City map headless from the countdown to the results, then the same city
// generated with about 4x and 16x the blocks (and objects). The maps come
// from the generator's own classes (tools/citygen is header-only for this),
// built in memory, so the three runs differ only in size. Loading is not
// timed; each frame is the bot's steering plus the engine's tick.
//
// Prints, after the runs:
//   match objects=<destructibles> us_per_frame=<mean> bot_us_per_frame=<steering share> frames=<n>
//   match ratio 4x/1x objects=<..> cost=<..>   (and 16x/1x)
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "../tools/citygen/CityGenerator.h"
#include "game/GameSetup.h"
#include "match/ObjetoDestruivel.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/scene_data/JsonSceneSource.h"
#include "runner/MatchBot.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Measure {
  int factor = 1;
  size_t objects = 0;
  long frames = 0;
  double microsPerFrame = 0;
  double botMicrosPerFrame = 0;
  double percent = 0;
};

double microsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

Measure playCity(int factor) {
  const citygen::MapProfile profile = citygen::MapProfile::shipped("City")->scaledBy(factor);
  const std::string text = citygen::CityGenerator(profile).sceneText();

  ww::MemoryPreferenceStore store;
  ww::GameConfig config;
  config.seed = 11;
  ww::Game game(store, config);
  auto scenes = std::make_shared<ww::JsonSceneSource>();
  const std::string name = "BenchCity" + std::to_string(factor);
  scenes->addText(name, text);
  game.engine().addSceneSource(scenes);
  if (!game.engine().loadSceneNow(name)) {
    std::fprintf(stderr, "bench_match: the %dx city failed to load\n", factor);
    return {};
  }
  game.engine().tick(ww::MatchBot::kFrameSeconds);  // the scene starts

  Measure m;
  m.factor = factor;
  m.objects = game.engine().findAll<ww::ObjetoDestruivel>().size();
  ww::MatchBot bot(game.engine());
  double total = 0, steering = 0;
  while (!bot.over()) {
    const Clock::time_point start = Clock::now();
    bot.steer();
    steering += microsSince(start);
    game.engine().tick(ww::MatchBot::kFrameSeconds);
    bot.observe();
    total += microsSince(start);
    ++m.frames;
  }
  m.microsPerFrame = total / static_cast<double>(m.frames);
  m.botMicrosPerFrame = steering / static_cast<double>(m.frames);
  m.percent = bot.result()["percent"].get<double>();
  return m;
}

}  // namespace

int main() {
  std::vector<Measure> runs;
  for (int factor : {1, 4, 16}) runs.push_back(playCity(factor));
  for (const Measure& m : runs)
    std::printf("match objects=%zu us_per_frame=%.2f bot_us_per_frame=%.2f frames=%ld percent=%.2f\n", m.objects,
                m.microsPerFrame, m.botMicrosPerFrame, m.frames, m.percent);
  const Measure& base = runs.front();
  if (base.objects == 0 || base.microsPerFrame <= 0) return 1;
  for (size_t i = 1; i < runs.size(); ++i)
    std::printf("match ratio %dx/1x objects=%.2f cost=%.2f\n", runs[i].factor,
                static_cast<double>(runs[i].objects) / static_cast<double>(base.objects),
                runs[i].microsPerFrame / base.microsPerFrame);
  return 0;
}
