// The headless run. It claims the store, works on a copy of the saved state
// and writes back what changed in one transaction only when the run
// succeeds, so a run that fails (unknown scene, bad action, unknown
// operation, a store that can't be written) leaves the store untouched and
// claims nothing.
#include "runner/HeadlessRun.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/GameSetup.h"
#include "platform/core/Engine.h"
#include "platform/core/LocalDate.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Joystick.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PreferenceFile.h"
#include "runner/Action.h"
#include "runner/AudioOut.h"
#include "runner/MatchBot.h"

namespace ww {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

struct RunFailure {
  std::string message;
};

// Copies every entry of one store into another.
void copyEntries(const std::vector<PrefEntry>& entries, PreferenceStore& into) {
  for (const PrefEntry& e : entries) {
    if (auto* i = std::get_if<int32_t>(&e.value)) into.setInt(e.key, *i);
    else if (auto* f = std::get_if<float>(&e.value)) into.setFloat(e.key, *f);
    else into.setString(e.key, std::get<std::string>(e.value));
  }
}

bool writeBackChanges(const std::vector<PrefEntry>& before, const std::vector<PrefEntry>& after,
                      PreferenceStore& store) {
  std::vector<PrefEntry> changed;
  size_t i = 0;
  for (const PrefEntry& e : after) {
    while (i < before.size() && before[i].key < e.key) ++i;
    const bool same = i < before.size() && before[i].key == e.key && before[i].value == e.value;
    if (!same) changed.push_back(e);
  }
  return store.writeAll(changed);
}

// Texts of the saved state are any bytes; the printed line stays valid JSON.
std::string printable(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::ordered_json prefsAsJson(const std::vector<PrefEntry>& entries) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const PrefEntry& e : entries) {
    if (auto* i = std::get_if<int32_t>(&e.value)) out[e.key] = {{"int", *i}};
    else if (auto* f = std::get_if<float>(&e.value)) out[e.key] = {{"float", *f}};
    else out[e.key] = {{"text", std::get<std::string>(e.value)}};
  }
  return out;
}

FieldValue argumentValue(const Engine& engine, const std::string& raw) {
  std::optional<nlohmann::json> json = parseCallArgument(raw);
  if (!json || json->is_null()) return FieldValue::null();
  if (json->is_boolean()) return FieldValue::ofBool(json->get<bool>());
  if (json->is_number_integer()) return FieldValue::ofInt(json->get<int64_t>());
  if (json->is_number()) return FieldValue::ofFloat(json->get<double>());
  const std::string text = json->get<std::string>();
  if (text.empty() || text[0] != '@') return FieldValue::ofString(text);
  GameObject* object = engine.findById(text.substr(1));
  if (!object) throw RunFailure{fmt::format("no active object with id '{}'", text.substr(1))};
  return FieldValue::ofObject(object);
}

Component* pressTarget(const Engine& engine, const CallText& call) {
  const ComponentType* type = TypeRegistry::global().find(call.typeName);
  auto matches = [&](Component& c) { return TypeRegistry::global().typeOf(c) == type; };
  if (!call.objectId.empty()) {
    GameObject* object = engine.findById(call.objectId);
    if (!object) throw RunFailure{fmt::format("no active object with id '{}'", call.objectId)};
    for (auto& c : object->components())
      if (matches(*c)) return c.get();
    throw RunFailure{fmt::format("object '{}' has no component '{}'", call.objectId, call.typeName)};
  }
  for (Component* c : engine.findAll<Component>())
    if (matches(*c) && c->isActiveAndEnabled()) return c;
  throw RunFailure{fmt::format("no active component '{}' in scene '{}'", call.typeName, engine.activeSceneName())};
}

class Session {
 public:
  Session(const RunOptions& options, PreferenceStore& prefs, std::string gameServicesPath)
      : options_(options), game_(prefs, withAudioOut(options_headlessConfig(options, std::move(gameServicesPath)), options)) {}

  static GameConfig withAudioOut(GameConfig config, const RunOptions& o) {
    config.audioOutPath = o.audioOut;
    return config;
  }

  static GameConfig options_headlessConfig(const RunOptions& o, std::string gameServicesPath = {}) {
    GameConfig config;
    config.gameServicesPath = std::move(gameServicesPath);
    config.headless = true;
    config.language = o.lang;
    config.seed = o.seed;
    return config;
  }

  Engine& engine() { return game_.engine(); }

  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      engine().tick(kFrameSeconds);
      ++frames_;
    }
  }

  void run(const std::vector<Action>& actions) {
    if (!options_.audioOut.empty())
      if (std::optional<std::string> problem = audioOutProblem(engine(), options_.audioOut)) throw RunFailure{*problem};
    if (!engine().loadSceneNow(options_.scene)) throw RunFailure{fmt::format("scene '{}' failed to load", options_.scene)};
    frames(1);  // the scene starts
    for (const Action& a : actions) perform(a);
    if (options_.bot) {
      playMatch();
      return;
    }
    frames(options_.frames);
  }

  nlohmann::ordered_json result() {
    nlohmann::ordered_json line = botResult_ ? *botResult_ : nlohmann::ordered_json{
        {"scene", game_.engine().activeSceneName()},
        {"frames", frames_},
        {"seconds", std::round(static_cast<double>(frames_) * kFrameSeconds * 1000.0) / 1000.0}};
    if (!options_.audioOut.empty()) line["audio"] = finishAudioOut(engine());
    return line;
  }

 private:
  void perform(const Action& a) {
    switch (a.kind) {
      case Action::Kind::Wait: frames(static_cast<int>(std::ceil(a.seconds / kFrameSeconds - 1e-4))); break;
      case Action::Kind::Press: press(a); break;
      case Action::Kind::Stick: game_.joystick().setAxes(a.h, a.v); break;
      case Action::Kind::Set: set(a); break;
      case Action::Kind::Load:
        if (!engine().loadScene(a.scene)) throw RunFailure{fmt::format("no scene named '{}'", a.scene)};
        frames(1);
        break;
    }
  }

  // The bot plays the loaded map to its results; its line is the run's result.
  void playMatch() {
    if (!MatchBot::canPlay(engine()))
      throw RunFailure{fmt::format("--bot: scene '{}' holds no match to play", engine().activeSceneName())};
    MatchBot bot(engine());
    botResult_ = bot.play();
  }

  void press(const Action& a) {
    Component* target = pressTarget(engine(), a.call);
    Binding binding{Ref<Component>(target), a.call.operation, argumentValue(engine(), a.call.argument)};
    if (!binding.fire()) throw RunFailure{fmt::format("'{}' failed", a.text)};
  }

  void set(const Action& a) {
    PreferenceStore& prefs = game_.prefs();
    if (a.valueKind == "int") prefs.setInt(a.key, static_cast<int32_t>(std::stol(a.value)));
    else if (a.valueKind == "float") prefs.setFloat(a.key, std::stof(a.value));
    else prefs.setString(a.key, a.value);
  }

  const RunOptions& options_;
  Game game_;
  int frames_ = 0;
  std::optional<nlohmann::ordered_json> botResult_;
};

}  // namespace

HeadlessOutcome performHeadless(const RunOptions& options) {
  auto failed = [](std::string error) { return HeadlessOutcome{2, std::move(error), {}, {}}; };
  if (options.scene.empty()) return failed("--headless needs --scene NAME");

  // Everything that can be checked is checked before the store is opened.
  MemoryPreferenceStore working;
  std::vector<Action> actions;
  {
    Game probe(working, Session::options_headlessConfig(options));
    if (!probe.engine().hasScene(options.scene)) return failed(fmt::format("no scene named '{}'", options.scene));
    for (const std::string& text : options.actions) {
      std::string error;
      std::optional<Action> action = parseAction(text, probe.engine(), error);
      if (!action) return failed(fmt::format("--do \"{}\": {}", text, error));
      actions.push_back(*action);
    }
  }

  std::unique_ptr<PreferenceStore> store =
      openPreferenceStore(options.prefsPath.empty() ? defaultPreferencesPath() : options.prefsPath);
  if (std::optional<std::string> problem = store->saveProblem())
    return failed(fmt::format("the saved state can't be used: {}; nothing was run", *problem));
  const std::vector<PrefEntry> before = store->snapshot();
  copyEntries(before, working);

  HeadlessOutcome outcome;
  std::vector<PrefEntry> after;
  try {
    Session session(options, working, preferenceDatabasePath(*store));
    session.run(actions);
    outcome.result = session.result();
    after = working.snapshot();
  } catch (const RunFailure& failure) {
    return failed(failure.message);
  }
  if (!writeBackChanges(before, after, *store))
    return failed("nothing was saved: " + store->saveProblem().value_or("the store refused it"));
  outcome.saved = store->snapshot();
  return outcome;
}

int runHeadless(const RunOptions& options) {
  if (!applyFixedToday(options)) return 2;
  const HeadlessOutcome outcome = performHeadless(options);
  if (outcome.exitCode != 0) {
    std::fprintf(stderr, "error: %s\n", outcome.error.c_str());
    return outcome.exitCode;
  }
  if (options.dumpPrefs) std::printf("%s\n", printable(prefsAsJson(outcome.saved)).c_str());
  std::printf("%s\n", printable(outcome.result).c_str());
  return 0;
}

}  // namespace ww
