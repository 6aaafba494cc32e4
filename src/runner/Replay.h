// A recorded run (--record FILE) and its playback (--replay FILE): the run's
// start (scene, seed, language, date, saved state, ad timing), the player's
// input before every fixed step (stick axes; clicks, closes and scripted
// actions at the step they came before), checkpoints of the game's state, and
// the result line and saved state it ended on. A playback drives the same
// steps and compares each checkpoint; the first that differs ends it with a
// message naming the step, so a recording an older build made never diverges
// silently. The file is one JSON object.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ww {

class Engine;
class Game;
class GameObject;

struct ReplayEvent {
  int step = 0;           // performed before this step
  std::string kind;       // "do" (an action's text), "click" (a button's path), "close" (the overlay), "bot"
  std::string text;
};

struct Replay {
  static constexpr int kFormat = 1;
  static constexpr int kCheckpointSteps = 60;

  std::string build;                 // the version that recorded it
  std::string scene;
  std::optional<uint32_t> seed;
  std::string lang, today;
  float interstitialAutoClose = 0;   // the ad provider's setting during the run
  nlohmann::json initialPrefs;       // as --dump-prefs prints it
  std::vector<float> axes;           // two per step
  std::vector<ReplayEvent> events;   // in step order
  std::vector<std::string> checkpoints;  // one per kCheckpointSteps steps
  nlohmann::json result;             // the line the run ended on
  std::string finalPrefs;            // digest of the saved state it ended on

  int steps() const { return static_cast<int>(axes.size() / 2); }

  nlohmann::json toJson() const;
  // Null and a reason for a file that is not a recording of this format.
  static std::optional<Replay> fromJson(const nlohmann::json& json, std::string& error);
  bool save(const std::string& path, std::string& error) const;
  static std::optional<Replay> load(const std::string& path, std::string& error);

  // What a checkpoint and the end compare: the scene, the destruction count,
  // the tornado's place and the saved state.
  static std::string checkpoint(Game& game);
  static std::string prefsDigest(Game& game);
};

// Writes a run as it goes; the runner calls it around every step.
class ReplayRecorder {
 public:
  explicit ReplayRecorder(Replay start) : replay_(std::move(start)) {}
  void event(int step, std::string kind, std::string text) { replay_.events.push_back({step, std::move(kind), std::move(text)}); }
  void beforeStep(Game& game);         // the axes the step is about to read
  void afterStep(Game& game, int stepsDone);
  Replay& replay() { return replay_; }

 private:
  Replay replay_;
};

// Feeds a recording back step by step and checks where it leads.
class ReplayPlayer {
 public:
  explicit ReplayPlayer(Replay replay) : replay_(std::move(replay)) {}
  const Replay& replay() const { return replay_; }
  // The events due before this step, in order.
  std::vector<const ReplayEvent*> eventsBefore(int step);
  void setAxes(Game& game, int step) const;
  // After a step: false (and mismatch()) once a checkpoint differs.
  bool check(Game& game, int stepsDone);
  bool done(int stepsDone) const { return stepsDone >= replay_.steps() || !mismatch_.empty(); }
  // The end: false (and mismatch()) when the line or the saved state differ.
  bool checkEnd(Game& game, const nlohmann::json& line);
  const std::string& mismatch() const { return mismatch_; }

 private:
  Replay replay_;
  size_t nextEvent_ = 0;
  std::string mismatch_;
};

}  // namespace ww

namespace ww {

class ActionRunner;
class MatchBot;

// The record and playback hooks a run calls around each of its steps, the
// same headless and in the window. Either side may be null.
class ReplayTape {
 public:
  ReplayTape(Game& game, ActionRunner& actions, ReplayRecorder* recorder, ReplayPlayer* player);
  ~ReplayTape();

  void beforeStep(int step);
  void afterStep(int stepsDone);
  void note(int step, std::string kind, std::string text);  // an input the run takes (recording only)
  bool replaying() const { return player_ != nullptr; }
  bool replayDone(int stepsDone) const { return player_ && player_->done(stepsDone); }
  // The line the watched bot saw, when the recording played a bot's match.
  std::optional<nlohmann::ordered_json> watchedResult() const;
  const std::string& failure() const { return failure_; }  // a mismatch or an input that could not be replayed

 private:
  void apply(const ReplayEvent& event);

  Game& game_;
  ActionRunner& actions_;
  ReplayRecorder* recorder_;
  ReplayPlayer* player_;
  std::unique_ptr<MatchBot> watcher_;
  std::optional<nlohmann::ordered_json> watchedResult_;
  std::string failure_;
};

// A button's place in its scene, for a recorded click: its id, else the
// names from its root down ("Canvas/Painel/Fechar#1" for the second of that name).
std::string buttonPath(const GameObject& object);
GameObject* findByButtonPath(Engine& engine, const std::string& path);

}  // namespace ww
