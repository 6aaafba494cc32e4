// Menu checks: a real load and run in the game, and rules over the texts,
// the buttons and the layout at three screen shapes.
#include "SceneCheck.h"

#include <cctype>
#include <functional>
#include <memory>
#include <set>

#include <fmt/format.h>

#include "ScenePrinter.h"
#include "TextFitCheck.h"
#include "game/GameSetup.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/scene_data/JsonSceneSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectLayout.h"

namespace menugen {

namespace {

constexpr const char* kNoSceneFiles = "/nonexistent/menugen";  // only the scene under test is known

struct ScreenSize {
  const char* name;
  float width, height;
};
constexpr ScreenSize kScreens[] = {{"16:9", 1920, 1080}, {"4:3", 1024, 768}, {"tall phone", 2340, 1080}};

// Components that write the label on their own object.
const std::set<std::string> kSelfWritingTypes = {"GameVersionText", "CarregarRecordeTempo"};

void eachObject(const Json& objects, const std::string& path, const std::function<void(const Json&, const std::string&)>& visit) {
  if (!objects.is_array()) return;
  for (const Json& o : objects) {
    const std::string here = path + "/" + o.value("name", o.value("id", std::string("?")));
    visit(o, here);
    if (o.contains("children")) eachObject(o["children"], here, visit);
  }
}

const Json* componentOf(const Json& object, const std::string& type) {
  if (!object.contains("components")) return nullptr;
  for (const Json& c : object["components"])
    if (c.value("type", "") == type) return &c;
  return nullptr;
}

bool hasLetters(const std::string& text) {
  for (unsigned char c : text)
    if (std::isalpha(c) || c >= 0x80) return true;
  return false;
}

// Every "@id#Text" some component field names: labels the game writes.
void collectTextReferences(const Json& value, std::set<std::string>& out) {
  if (value.is_string()) {
    const std::string& s = value.get_ref<const std::string&>();
    const std::string suffix = "#Text";
    if (s.size() > suffix.size() + 1 && s[0] == '@' && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0)
      out.insert(s.substr(1, s.size() - suffix.size() - 1));
    return;
  }
  if (value.is_array() || value.is_object())
    for (const Json& item : value) collectTextReferences(item, out);
}

Json everythingActive(Json objects) {
  for (Json& o : objects) {
    if (o.contains("active")) o["active"] = true;
    if (o.contains("children")) o["children"] = everythingActive(o["children"]);
  }
  return objects;
}

class LogCapture {
 public:
  LogCapture() {
    ww::log::setSink([this](ww::LogLevel level, std::string_view line) {
      if (level == ww::LogLevel::Error) errors.emplace_back(line);
    });
  }
  ~LogCapture() { ww::log::setSink(nullptr); }
  std::vector<std::string> errors;
};

struct CheckGame {
  explicit CheckGame(const std::string& text) : game(store, config()) {
    auto source = std::make_shared<ww::JsonSceneSource>();
    source->addText("Main", text);
    game.engine().addSceneSource(source);
  }
  static ww::GameConfig config() {
    ww::GameConfig c;
    c.headless = true;
    c.language = "pt";
    c.seed = 7;
    c.sceneDirectory = kNoSceneFiles;
    return c;
  }
  ww::MemoryPreferenceStore store;
  ww::Game game;
};

void eachLiveObject(ww::GameObject& object, const std::string& path,
                    const std::function<void(ww::GameObject&, const std::string&)>& visit) {
  const std::string here = path + "/" + object.name();
  visit(object, here);
  for (ww::GameObject* child : object.children()) eachLiveObject(*child, here, visit);
}

}  // namespace

std::vector<std::string> SceneCheck::problems() const {
  std::vector<std::string> out;
  checkTexts(out);
  if (checkLoadsAndRuns(out)) checkLayout(out);
  return out;
}

bool SceneCheck::checkLoadsAndRuns(std::vector<std::string>& out) const {
  LogCapture log;
  CheckGame check(ScenePrinter().print(scene_));
  if (!check.game.engine().loadSceneNow("Main")) {
    out.push_back("the scene does not load: " + (log.errors.empty() ? std::string("?") : log.errors.back()));
    return false;
  }
  for (int frame = 0; frame < 120; ++frame) check.game.engine().tick(1.0f / 60.0f);
  for (const std::string& e : log.errors) out.push_back("error while running: " + e);
  return true;
}

void SceneCheck::checkTexts(std::vector<std::string>& out) const {
  std::set<std::string> written;
  collectTextReferences(scene_["objects"], written);
  eachObject(scene_["objects"], "", [&](const Json& o, const std::string& path) {
    if (const Json* button = componentOf(o, "Button"); button && button->value("onClick", Json::array()).empty())
      out.push_back(path + ": a button that does nothing");
    const Json* text = componentOf(o, "Text");
    if (!text) return;
    const std::string words = text->value("text", "");
    const Json* translate = componentOf(o, "TranslateText");
    if (translate) {
      if (translate->value("PalavraPortugues", "").empty() || translate->value("PalavraIngles", "").empty())
        out.push_back(path + ": a translated text without both wordings");
      else if (translate->value("PalavraPortugues", "") != words)
        out.push_back(path + ": the label does not hold its Portuguese wording");
      return;
    }
    bool selfWriting = false;
    for (const std::string& type : kSelfWritingTypes) selfWriting = selfWriting || componentOf(o, type);
    if (!hasLetters(words) || selfWriting || written.count(o.value("id", ""))) return;
    out.push_back(fmt::format("{}: the fixed text '{}' has no English wording", path, words));
  });
}

void SceneCheck::checkLayout(std::vector<std::string>& out) const {
  Json opened = scene_;
  opened["objects"] = everythingActive(scene_["objects"]);
  LogCapture log;
  CheckGame check(ScenePrinter().print(opened));
  ww::Engine& engine = check.game.engine();
  if (!engine.loadSceneNow("Main")) {
    out.push_back("the opened-up scene does not load");
    return;
  }
  // Panels grow into view when they open: measure them once grown.
  for (int frame = 0; frame < 60; ++frame) engine.tick(1.0f / 60.0f);
  std::vector<ww::GameObject*> roots;
  for (const Json& o : opened["objects"])
    if (ww::GameObject* root = engine.findById(o.value("id", ""))) roots.push_back(root);

  for (const ScreenSize& screen : kScreens) {
    for (ww::Canvas* canvas : engine.findAll<ww::Canvas>()) canvas->setScreenSize(screen.width, screen.height);
    for (ww::GameObject* root : roots) {
      eachLiveObject(*root, "", [&](ww::GameObject& object, const std::string& path) {
        const ww::RectLayout* layout = object.getComponent<ww::RectLayout>();
        const ww::Canvas* canvas = ww::Canvas::of(object);
        if (!layout || !canvas) return;
        const ww::Rect r = layout->screenRect();
        const ww::Rect bounds = canvas->rect();
        const float slack = 0.5f;
        if (r.left() < bounds.left() - slack || r.top() < bounds.top() - slack || r.right() > bounds.right() + slack ||
            r.bottom() > bounds.bottom() + slack)
          out.push_back(fmt::format("{}: off the {} screen ({:.0f}, {:.0f}, {:.0f} x {:.0f})", path, screen.name, r.x, r.y,
                                    r.width, r.height));
        if (!object.getComponent<ww::Button>()) return;
        const float units = canvas->scaleFactor();
        if (r.width / units < kMinTouch - 0.5f || r.height / units < kMinTouch - 0.5f)
          out.push_back(fmt::format("{}: a button too small to touch on the {} screen", path, screen.name));
      });
    }
  }
  std::vector<TextFitCheck::Screen> screens;
  for (const ScreenSize& screen : kScreens) screens.push_back({screen.name, screen.width, screen.height});
  for (std::string& problem : TextFitCheck(ScenePrinter().print(opened), screens).problems()) out.push_back(std::move(problem));
}

}  // namespace menugen
