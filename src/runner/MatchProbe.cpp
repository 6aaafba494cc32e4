// The page's view of the running game, read on demand between frames.
#include "runner/MatchProbe.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "match/PlayerTornado.h"
#include "match/PontuacaoScript.h"
#include "shell/MuteSwitch.h"
#include "shell/SoundtrackManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/input/Joystick.h"
#include "platform/ui/SaveProblemNotice.h"

namespace ww {
namespace {

// Builds a JSON snapshot of the running game on request, read straight from live engine objects
// and the match's static counters. watch() sets the one engine pointer that status() reads, and
// whirlwind_match_status() passes the text out as a C string. The stick, tornado and destruction
// entries are left out when the scene has nothing to fill them. The engine isn't owned here, so
// the pointer must be set to null before the engine goes away.
Engine* watched = nullptr;

double roundedTwo(double value) { return std::round(value * 100.0) / 100.0; }

// What the game has told its sound: the master level, the music's level and whether effects may play.
nlohmann::ordered_json soundOf(const Engine& engine) {
  nlohmann::ordered_json sound;
  if (AudioSystem* audio = engine.system<AudioSystem>()) sound["master"] = roundedTwo(audio->backend().masterVolume());
  const SoundtrackManager* music = engine.findFirst<SoundtrackManager>();
  if (music && music->emissor.get()) sound["music"] = roundedTwo(music->emissor.get()->getVolume());
  sound["effects"] = MuteSwitch::isMuted;
  return sound;
}

}  // namespace

void MatchProbe::watch(Engine* engine) { watched = engine; }

std::string MatchProbe::status() {
  // With no engine the answer is still a valid, empty JSON object.
  if (!watched) return "{}";
  nlohmann::ordered_json out;
  out["scene"] = watched->activeSceneName();
  out["time"] = roundedTwo(watched->time().time());
  out["sound"] = soundOf(*watched);
  const SaveProblemNotice* notice = watched->findFirst<SaveProblemNotice>();
  out["saveNotice"] = notice && notice->showing();
  if (const Joystick* stick = watched->service<Joystick>()) out["stick"] = {stick->horizontal(), stick->vertical()};
  if (const PlayerTornado* tornado = watched->findFirst<PlayerTornado>()) {
    const Vec3 at = tornado->transform().position();
    out["tornado"] = {roundedTwo(at.x), roundedTwo(at.z)};
  }
  // The counters are static and readable outside a match, so the component's presence decides
  // whether they are reported.
  if (watched->findFirst<PontuacaoScript>()) {
    const int destroyed = PontuacaoScript::qtdAtualDestruidos, total = PontuacaoScript::qtdTotalDestruiveis;
    out["destroyed"] = destroyed;
    // 1 of 3 gives 33.33; a total of zero would divide by zero.
    out["percent"] = total > 0 ? roundedTwo(100.0 * destroyed / total) : 0.0;
  }
  return out.dump();
}

}  // namespace ww

const char* whirlwind_match_status() {
  // Static, so the returned pointer outlives the call; the next call replaces the text.
  static std::string kept;
  kept = ww::MatchProbe::status();
  return kept.c_str();
}
