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
#include "platform/ads/AdProvider.h"
#include "platform/core/Log.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/scene_data/JsonSceneSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectLayout.h"

namespace menugen {

namespace {

// Tests a menu scene against three groups of rules and adds each broken one to a shared list as a
// line of text. The text rules read the scene data alone, while the run and layout checks print
// it, load the print into a headless game and look at live objects. Layout is measured only after
// a first load has worked, on a copy whose "active" flags are all raised, so that closed panels
// are measured too. An empty list means that no rule was broken.
constexpr const char* kNoSceneFiles = "/nonexistent/menugen";  // only the scene under test is known

struct ScreenSize {
  const char* name;
  float width, height;
  bool roomAboveBanner;  // whether the overlay cards fit between the status bar and the banner
};
// On the tall phone the canvas is 652 units high: the 530-unit overlay cards
// below the 96-unit status bar reach 20-25 units into the 90-pixel banner.
constexpr ScreenSize kScreens[] = {
    {"16:9", 1920, 1080, true}, {"small 16:9", 960, 540, true}, {"4:3", 1024, 768, true}, {"tall phone", 2340, 1080, false}};

// The one view that takes the banner down while it shows (its path in the scene).
constexpr const char* kBannerFreeView = "/TelaLoja/";

// Components that write the label on their own object.
const std::set<std::string> kSelfWritingTypes = {"GameVersionText", "CarregarRecordeTempo"};

// Visits a parent before its children and builds the path from names, falling back to the id and
// then to "?". A value that is not an array, such as a missing list read as null, visits nothing.
void eachObject(const Json& objects, const std::string& path, const std::function<void(const Json&, const std::string&)>& visit) {
  if (!objects.is_array()) return;
  for (const Json& o : objects) {
    const std::string here = path + "/" + o.value("name", o.value("id", std::string("?")));
    visit(o, here);
    if (o.contains("children")) eachObject(o["children"], here, visit);
  }
}

// Gives the first component of that type, or nullptr. The pointer leads into the object passed in,
// so that object must outlive it and must not be changed meanwhile.
const Json* componentOf(const Json& object, const std::string& type) {
  if (!object.contains("components")) return nullptr;
  for (const Json& c : object["components"])
    if (c.value("type", "") == type) return &c;
  return nullptr;
}

// Each byte of a non-ASCII UTF-8 character is 0x80 or higher and counts as a letter, so "é" needs
// a wording while "0.00%" does not. The unsigned type matters because isalpha is undefined for
// negative values.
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
    // The size test asks for at least one character between "@" and "#Text": "@a#Text" has 7
    // characters, more than 6, and yields "a", while "@#Text" is skipped. A binding such as
    // "@a#Text.Op()" does not end in the suffix and is skipped too.
    if (s.size() > suffix.size() + 1 && s[0] == '@' && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0)
      out.insert(s.substr(1, s.size() - suffix.size() - 1));
    return;
  }
  // Looping over a JSON object gives its values, not its keys, so references are found at any
  // depth and in any field.
  if (value.is_array() || value.is_object())
    for (const Json& item : value) collectTextReferences(item, out);
}

// Works on its own copy, so the caller's scene stays as it was. An object without an "active"
// field is left without one.
Json everythingActive(Json objects) {
  for (Json& o : objects) {
    if (o.contains("active")) o["active"] = true;
    if (o.contains("children")) o["children"] = everythingActive(o["children"]);
  }
  return objects;
}

// Collects error lines for as long as it lives. The sink holds this object's address, and the
// destructor clears the sink instead of restoring an earlier one, so keep only one alive at a
// time. Declare it before the game, so that errors from loading are caught.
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

// One throwaway game with the scene text registered as "Main". The store must stay declared before
// the game: members are built in that order, and the game's constructor is given the store.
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
    // A fixed seed and an in-memory store give every check the same starting point, whatever ran
    // before.
    c.seed = 7;
    c.sceneDirectory = kNoSceneFiles;
    return c;
  }
  ww::MemoryPreferenceStore store;
  ww::Game game;
};

// Presses a button of the running scene and lets the press take effect.
bool press(ww::Engine& engine, const char* id) {
  ww::GameObject* object = engine.findById(id);
  // A missing object, an object without a Button and a refused click all return false. After a
  // click that was taken, 60 frames of 1/60 s give the scene one second to react.
  ww::Button* button = object ? object->getComponent<ww::Button>() : nullptr;
  if (!button || !button->click()) return false;
  for (int frame = 0; frame < 60; ++frame) engine.tick(1.0f / 60.0f);
  return true;
}

// Builds paths in the same form as eachObject, with a slash before every name, so a button in the
// shop has "/TelaLoja/" in its path, which is what kBannerFreeView looks for.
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
  // The layout check loads the scene again, so it is left out when the plain load has already
  // failed.
  if (checkLoadsAndRuns(out)) checkLayout(out);
  return out;
}

bool SceneCheck::checkLoadsAndRuns(std::vector<std::string>& out) const {
  LogCapture log;
  CheckGame check(ScenePrinter().print(scene_));
  if (!check.game.engine().loadSceneNow("Main")) {
    // The last error line is taken as the reason for the failed load, with "?" when nothing was
    // logged.
    out.push_back("the scene does not load: " + (log.errors.empty() ? std::string("?") : log.errors.back()));
    return false;
  }
  for (int frame = 0; frame < 120; ++frame) check.game.engine().tick(1.0f / 60.0f);
  // Pressing the shop buttons comes before the errors are read, so errors caused by opening or
  // leaving the shop are reported as well.
  checkBannerLeavesTheShop(check.game.engine(), out);
  for (const std::string& e : log.errors) out.push_back("error while running: " + e);
  return true;
}

// The shop's buttons sit along the bottom edge, where the menu's banner is:
// opening the shop takes the banner down and leaving it puts it back.
void SceneCheck::checkBannerLeavesTheShop(ww::Engine& engine, std::vector<std::string>& out) {
  const ww::AdProvider* ads = engine.service<ww::AdProvider>();
  if (!ads || ads->visibleBanners().empty()) {
    out.push_back("the menu shows no banner");
    return;
  }
  // The banner is judged only after a press that worked, so a dead button gives one problem and
  // not two. The back button is pressed second, when the shop should be open.
  if (!press(engine, "btnLoja")) out.push_back("the shop button cannot be pressed");
  else if (!ads->visibleBanners().empty()) out.push_back("the banner stays over the shop's buttons");
  if (!press(engine, "btnVoltarLoja")) out.push_back("the shop's back button cannot be pressed");
  else if (ads->visibleBanners().empty()) out.push_back("the banner does not come back after the shop");
}

void SceneCheck::checkTexts(std::vector<std::string>& out) const {
  std::set<std::string> written;
  // References are gathered from the whole tree first, because a component may name a label that
  // comes later in the list.
  collectTextReferences(scene_["objects"], written);
  eachObject(scene_["objects"], "", [&](const Json& o, const std::string& path) {
    // A missing onClick list counts the same as an empty one.
    if (const Json* button = componentOf(o, "Button"); button && button->value("onClick", Json::array()).empty())
      out.push_back(path + ": a button that does nothing");
    const Json* text = componentOf(o, "Text");
    if (!text) return;
    const std::string words = text->value("text", "");
    const Json* translate = componentOf(o, "TranslateText");
    // A translated label needs both wordings and must already hold the Portuguese one. It returns
    // here, since the rule for fixed texts below is only for labels without TranslateText.
    if (translate) {
      if (translate->value("PalavraPortugues", "").empty() || translate->value("PalavraIngles", "").empty())
        out.push_back(path + ": a translated text without both wordings");
      else if (translate->value("PalavraPortugues", "") != words)
        out.push_back(path + ": the label does not hold its Portuguese wording");
      return;
    }
    bool selfWriting = false;
    for (const std::string& type : kSelfWritingTypes) selfWriting = selfWriting || componentOf(o, type);
    // Three kinds of label need no translation: those without letters, those written by a
    // component on the same object, and those that some other field names as "@id#Text".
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
  // Only top-level objects that can be found by their id become roots; their children are reached
  // through the live tree.
  for (const Json& o : opened["objects"])
    if (ww::GameObject* root = engine.findById(o.value("id", ""))) roots.push_back(root);

  ww::AdProvider* ads = engine.service<ww::AdProvider>();
  for (const ScreenSize& screen : kScreens) {
    for (ww::Canvas* canvas : engine.findAll<ww::Canvas>()) canvas->setScreenSize(screen.width, screen.height);
    // The ad provider gets the same size as the canvases, because the banner height is read for
    // each screen. Without a provider the height is 0 and the banner rule falls back to the screen
    // edge.
    if (ads) ads->setScreenSize(static_cast<int>(screen.width), static_cast<int>(screen.height));
    const float bannerHeight = ads ? static_cast<float>(ads->smartBannerHeight()) : 0.0f;
    for (ww::GameObject* root : roots) {
      eachLiveObject(*root, "", [&](ww::GameObject& object, const std::string& path) {
        const ww::RectLayout* layout = object.getComponent<ww::RectLayout>();
        const ww::Canvas* canvas = ww::Canvas::of(object);
        if (!layout || !canvas) return;
        const ww::Rect r = layout->screenRect();
        const ww::Rect bounds = canvas->rect();
        // Half a pixel of tolerance, so rounding in the layout does not count as leaving the
        // screen.
        const float slack = 0.5f;
        if (r.left() < bounds.left() - slack || r.top() < bounds.top() - slack || r.right() > bounds.right() + slack ||
            r.bottom() > bounds.bottom() + slack)
          out.push_back(fmt::format("{}: off the {} screen ({:.0f}, {:.0f}, {:.0f} x {:.0f})", path, screen.name, r.x, r.y,
                                    r.width, r.height));
        if (!object.getComponent<ww::Button>()) return;
        // With a 90-pixel banner on a screen 1080 pixels high, a button may reach down to 990.5.
        // Screens without room above the banner and buttons inside the shop skip this rule.
        if (screen.roomAboveBanner && r.bottom() > bounds.bottom() - bannerHeight + slack &&
            path.find(kBannerFreeView) == std::string::npos)
          out.push_back(fmt::format("{}: a button under the banner on the {} screen", path, screen.name));
        // Rects are in pixels and kMinTouch is in canvas units. On the tall phone 1080 pixels are
        // 652 units, a factor of about 1.66, so 64 units come to about 106 pixels there.
        const float units = canvas->scaleFactor();
        if (r.width / units < kMinTouch - 0.5f || r.height / units < kMinTouch - 0.5f)
          out.push_back(fmt::format("{}: a button too small to touch on the {} screen", path, screen.name));
      });
    }
  }
  // Text fit is checked on the same opened scene and the same sizes, so the texts of closed panels
  // count too.
  std::vector<TextFitCheck::Screen> screens;
  for (const ScreenSize& screen : kScreens) screens.push_back({screen.name, screen.width, screen.height});
  for (std::string& problem : TextFitCheck(ScenePrinter().print(opened), screens).problems()) out.push_back(std::move(problem));
}

}  // namespace menugen
