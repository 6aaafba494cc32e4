// The recording's file format, its checkpoints and the comparisons.
#include "runner/Replay.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "game/GameSetup.h"
#include "common/ClassWide.h"
#include "match/PlayerTornado.h"
#include "platform/ui/Button.h"
#include "runner/Action.h"
#include "runner/ActionRunner.h"
#include "runner/MatchBot.h"
#include "runner/PrefsJson.h"

namespace ww {
namespace {

// Stores a run as JSON and plays it back, checking that the game ends up in the same states.
// During recording, ReplayTape passes inputs and steps to ReplayRecorder, which fills a Replay.
// During playback it takes the due events and stick axes from ReplayPlayer before a step and
// compares a checkpoint digest after it. beforeStep() and afterStep() must surround the engine's
// step, with step numbers that only grow. The first failure is kept as a message and stops further
// events from being applied.
constexpr const char* kFormatName = "whirlwind-replay";

std::string hexDigest(const std::string& text) {
  uint64_t hash = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  // Padded to 16 digits, so digests have one length whatever the text.
  return fmt::format("{:016x}", hash);
}

}  // namespace

// A missing seed is written as null, which fromJson() turns back into an empty optional.
nlohmann::json Replay::toJson() const {
  nlohmann::json events_ = nlohmann::json::array();
  // An event is stored by position as step, kind, text; fromJson() reads it by the same indexes.
  for (const ReplayEvent& e : events) events_.push_back({e.step, e.kind, e.text});
  return {{"format", kFormatName},
          {"version", kFormat},
          {"build", build},
          {"scene", scene},
          {"seed", seed ? nlohmann::json(*seed) : nlohmann::json()},
          {"lang", lang},
          {"today", today},
          {"interstitialAutoClose", interstitialAutoClose},
          {"initialPrefs", initialPrefs},
          {"axes", axes},
          {"events", events_},
          {"checkpoints", checkpoints},
          {"result", result},
          {"finalPrefs", finalPrefs}};
}

std::optional<Replay> Replay::fromJson(const nlohmann::json& json, std::string& error) {
  if (!json.is_object() || json.value("format", "") != kFormatName) {
    error = "not a whirlwind recording";
    return std::nullopt;
  }
  // Tested before the fields are read, so another format gets its own message instead of being
  // called damaged.
  if (json.value("version", 0) != kFormat) {
    error = fmt::format("a recording of format {}; this build reads format {}", json.value("version", 0), kFormat);
    return std::nullopt;
  }
  // at() throws on a missing key and get() on a wrong type, so both end up in the one message
  // below.
  try {
    Replay r;
    r.build = json.at("build").get<std::string>();
    r.scene = json.at("scene").get<std::string>();
    if (!json.at("seed").is_null()) r.seed = json.at("seed").get<uint32_t>();
    r.lang = json.at("lang").get<std::string>();
    r.today = json.at("today").get<std::string>();
    r.interstitialAutoClose = json.at("interstitialAutoClose").get<float>();
    r.initialPrefs = json.at("initialPrefs");
    r.axes = json.at("axes").get<std::vector<float>>();
    for (const auto& e : json.at("events")) r.events.push_back({e.at(0).get<int>(), e.at(1).get<std::string>(), e.at(2).get<std::string>()});
    r.checkpoints = json.at("checkpoints").get<std::vector<std::string>>();
    r.result = json.at("result");
    r.finalPrefs = json.at("finalPrefs").get<std::string>();
    // Axes come in pairs, and steps() halves the count: 120 values are 60 steps.
    if (r.axes.size() % 2 != 0) throw std::runtime_error("odd number of axes");
    return r;
  } catch (const std::exception& e) {
    error = fmt::format("a damaged recording: {}", e.what());
    return std::nullopt;
  }
}

bool Replay::save(const std::string& path, std::string& error) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << toJson().dump() << "\n";
  // A failed open also leaves the stream in a failed state, so this one test covers it too.
  if (!out) {
    error = fmt::format("can't write the recording to '{}'", path);
    return false;
  }
  return true;
}

std::optional<Replay> Replay::load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = fmt::format("can't read the recording '{}'", path);
    return std::nullopt;
  }
  // The last argument turns exceptions off; bad text yields a discarded value instead.
  nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (json.is_discarded()) {
    error = fmt::format("'{}' is not JSON", path);
    return std::nullopt;
  }
  return fromJson(json, error);
}

// nlohmann::json sorts object members by key, so the order of the snapshot doesn't change the
// digest.
std::string Replay::prefsDigest(Game& game) { return hexDigest(prefsAsJson(game.prefs().snapshot()).dump()); }

std::string Replay::checkpoint(Game& game) {
  std::ostringstream state;
  state << game.engine().activeSceneName() << '|' << classWide.match.qtdAtualDestruidos;
  if (const PlayerTornado* tornado = game.engine().findFirst<PlayerTornado>()) {
    const Vec3 at = tornado->transform().position();
    // Whole thousandths keep float formatting out of the digest: 1.2344 becomes 1234. Changing
    // this text, or the order of its parts, makes existing recordings fail their checkpoints.
    state << '|' << std::lround(at.x * 1000) << ',' << std::lround(at.y * 1000) << ',' << std::lround(at.z * 1000);
  }
  state << '|' << prefsDigest(game);
  return hexDigest(state.str());
}

// ---- recording -------------------------------------------------------------------

void ReplayRecorder::beforeStep(Game& game) {
  const Vec2 axes = game.joystick().axes();
  replay_.axes.push_back(axes.x);
  replay_.axes.push_back(axes.y);
}

void ReplayRecorder::afterStep(Game& game, int stepsDone) {
  // Taken after steps 60, 120 and so on; check() relies on the same spacing to find them.
  if (stepsDone % Replay::kCheckpointSteps == 0) replay_.checkpoints.push_back(Replay::checkpoint(game));
}

// ---- playback ----------------------------------------------------------------------

std::vector<const ReplayEvent*> ReplayPlayer::eventsBefore(int step) {
  // The cursor only moves forward, so an event is handed out once, even if its step has already
  // passed. The pointers refer into replay_.events and hold only while that vector is unchanged.
  std::vector<const ReplayEvent*> due;
  while (nextEvent_ < replay_.events.size() && replay_.events[nextEvent_].step <= step) due.push_back(&replay_.events[nextEvent_++]);
  return due;
}

void ReplayPlayer::setAxes(Game& game, int step) const {
  // Step 3 reads values 6 and 7. Past the recorded end the stick is left as it is.
  if (step < replay_.steps()) game.joystick().setAxes(replay_.axes[2 * step], replay_.axes[2 * step + 1]);
}

bool ReplayPlayer::check(Game& game, int stepsDone) {
  if (stepsDone % Replay::kCheckpointSteps != 0) return true;
  // 60 steps done gives index 0, 120 gives index 1.
  const size_t index = static_cast<size_t>(stepsDone / Replay::kCheckpointSteps) - 1;
  // A step beyond the recorded checkpoints has nothing to compare with and passes.
  if (index >= replay_.checkpoints.size() || replay_.checkpoints[index] == Replay::checkpoint(game)) return true;
  mismatch_ = fmt::format("the recording no longer plays the same in this build: the game left it at step {} of {} "
                          "(recorded by build {})",
                          stepsDone, replay_.steps(), replay_.build);
  return false;
}

bool ReplayPlayer::checkEnd(Game& game, const nlohmann::json& line) {
  // An earlier mismatch is kept, since it names the step where the runs parted.
  if (!mismatch_.empty()) return false;
  // Members are sorted by key on both sides, so the order in which the line was built doesn't
  // matter.
  if (line != replay_.result) {
    mismatch_ = fmt::format("the recording no longer plays the same in this build: it ended on {} where it recorded {} "
                            "(recorded by build {})",
                            line.dump(), replay_.result.dump(), replay_.build);
    return false;
  }
  if (Replay::prefsDigest(game) != replay_.finalPrefs) {
    mismatch_ = fmt::format("the recording no longer plays the same in this build: its saved state ended otherwise "
                            "(recorded by build {})",
                            replay_.build);
    return false;
  }
  return true;
}

}  // namespace ww

namespace ww {

// ---- the hooks around each step ------------------------------------------------------

ReplayTape::ReplayTape(Game& game, ActionRunner& actions, ReplayRecorder* recorder, ReplayPlayer* player)
    : game_(game), actions_(actions), recorder_(recorder), player_(player) {}

// Defined here because the header only forward-declares MatchBot, and unique_ptr needs the full
// type to delete it.
ReplayTape::~ReplayTape() = default;

void ReplayTape::note(int step, std::string kind, std::string text) {
  if (recorder_) recorder_->event(step, std::move(kind), std::move(text));
}

void ReplayTape::beforeStep(int step) {
  if (player_) {
    // Events go first: a "bot" event may create the watcher that steer() is called on below in
    // this same step.
    for (const ReplayEvent* event : player_->eventsBefore(step)) apply(*event);
    player_->setAxes(game_, step);
  }
  // The watcher was made not to steer, so this only notes whether the match is running before the
  // step.
  if (watcher_) watcher_->steer();
  // Comes last, so it records the axes the step will really read.
  if (recorder_) recorder_->beforeStep(game_);
}

void ReplayTape::afterStep(int stepsDone) {
  if (recorder_) recorder_->afterStep(game_, stepsDone);
  if (watcher_) {
    watcher_->observe();
    if (watcher_->over()) {
      // The result must be taken before the bot is released; the optional keeps it for the end of
      // the run.
      watchedResult_ = watcher_->result();
      watcher_.reset();
    }
  }
  // Only the first failure is stored, and no more checkpoints are compared after it.
  if (player_ && failure_.empty() && !player_->check(game_, stepsDone)) failure_ = player_->mismatch();
}

std::optional<nlohmann::ordered_json> ReplayTape::watchedResult() const { return watchedResult_; }

void ReplayTape::apply(const ReplayEvent& event) {
  if (!failure_.empty()) return;
  if (event.kind == "bot") {
    // False makes the bot watch only, leaving the stick to the recorded axes.
    if (MatchBot::canPlay(game_.engine())) watcher_ = std::make_unique<MatchBot>(game_.engine(), false);
    return;
  }
  if (event.kind == "close") {
    // The panel is closed only when closeFullScreenAd() returns false, so one recorded close
    // doesn't act on both.
    if (!game_.ads().closeFullScreenAd()) game_.gameServices().closePanel();
    return;
  }
  if (event.kind == "click") {
    GameObject* object = findByButtonPath(game_.engine(), event.text);
    Button* button = object ? object->getComponent<Button>() : nullptr;
    if (button) button->click();
    else failure_ = fmt::format("the recording clicks '{}', which this build does not have (recorded by build {})",
                                event.text, player_->replay().build);
    return;
  }
  // Other kinds are treated as the text of a scripted action.
  std::string error;
  std::optional<Action> action = parseAction(event.text, game_.engine(), error);
  try {
    // Thrown so that a parsing error and a failed action share the message below.
    if (!action) throw ActionFailure(error);
    actions_.perform(*action);
  } catch (const ActionFailure& failure) {
    failure_ = fmt::format("the recording's \"{}\" fails in this build: {} (recorded by build {})", event.text,
                           failure.what(), player_->replay().build);
  }
}

// ---- button paths ------------------------------------------------------------------------

std::string buttonPath(const GameObject& object) {
  // The "@" marks an id, which findByButtonPath() looks up directly instead of comparing paths.
  if (!object.id().empty()) return "@" + object.id();
  std::string path;
  for (const GameObject* at = &object; at; at = at->parent()) {
    std::string part = at->name();
    if (const GameObject* parent = at->parent()) {
      int sameNameBefore = 0;
      for (const GameObject* sibling : parent->children()) {
        if (sibling == at) break;
        if (sibling->name() == at->name()) ++sameNameBefore;
      }
      // The first of a name gets no suffix and the third gets "#2", so paths depend on sibling
      // order.
      if (sameNameBefore > 0) part += "#" + std::to_string(sameNameBefore);
    }
    // The walk goes from the button up to the root, so each part is put in front.
    path = path.empty() ? part : part + "/" + path;
  }
  return path;
}

GameObject* findByButtonPath(Engine& engine, const std::string& path) {
  if (!path.empty() && path[0] == '@') return engine.findById(path.substr(1));
  // Paths are rebuilt with buttonPath() and compared whole, which keeps the naming rules in one
  // place.
  for (Button* button : engine.findAll<Button>())
    if (buttonPath(button->gameObject()) == path) return &button->gameObject();
  return nullptr;
}

}  // namespace ww
