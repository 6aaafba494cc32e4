// The shipped map scenes: that the committed files are exactly what the
// generator makes from its seeds, that each holds what a match needs (enough
// objects of every mission kind, pick-up places, start yaws the joystick
// mapping knows), that a fresh tornado can clear each one, and that the
// scene wiring works once loaded (barrels, the nuke's blast, pick-ups).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../../tools/citygen/CityGenerator.h"
#include "economy/SelecionadorTornadosMenu.h"
#include "match/GameManagerScript.h"
#include "match/ObjetoDestruivel.h"
#include "match/PauseScript.h"
#include "match/PlayerTornado.h"
#include "match/PontuacaoScript.h"
#include "match/PowerUpSpawner.h"
#include "platform/input/Joystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/window/PauseShortcut.h"
#include "support/TestGame.h"

using nlohmann::json;

namespace {

// Checks the map files twice over: first as JSON, counting placed objects and replaying the
// tornado's growth by arithmetic, then as running games in which objects are touched, blown up or
// paused. The JSON helpers return pointers into the parsed scene, so that scene must outlive them.
// Running tests share class-wide match values between the scenes of one game, which the last test
// relies on. Most physical effects need a few frames after a change before they can be checked.
const std::vector<std::string> kMaps = {"City", "MegaCity", "FreeMode1"};
// Compared as a whole set with the kinds on each map, so a missing kind fails and so does one not
// listed here.
const std::set<std::string> kMissionKinds = {"carro", "poste",     "casa",      "predio",     "hidrante",
                                             "busao", "arvore",    "pedra",     "moita",      "lixo",
                                             "fonte", "vaso",      "banco",     "ponto",      "cone",
                                             "aranhaceu", "prefeitura", "estadio", "industria", "gasolina"};

std::string committedText(const std::string& map) {
  // Read in binary so that line endings stay as they are; the text is compared byte for byte with
  // the generator's.
  std::ifstream in(std::string(WW_SOURCE_DIR) + "/assets/scenes/" + map + ".json", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Returns a pointer into the given object, or null if it has no such component. The caller must
// keep the parsed scene in a variable for as long as the pointer is used.
const json* componentOf(const json& object, const std::string& type) {
  if (!object.contains("components")) return nullptr;
  for (const json& c : object["components"])
    if (c["type"] == type) return &c;
  return nullptr;
}

// The first component of a type anywhere in the scene's object trees.
const json* findComponent(const json& objects, const std::string& type) {
  for (const json& o : objects) {
    // Looks at an object and then its whole subtree before the next sibling, so the first match is
    // the first from the top of the file.
    if (const json* c = componentOf(o, type)) return c;
    if (o.contains("children"))
      if (const json* c = findComponent(o["children"], type)) return c;
  }
  return nullptr;
}

struct Kind {
  std::string id;
  float threshold = 0, gain = 0;
  int count = 0;
};

// Per destructible prefab placed on the map: its kind, size rule and count.
std::vector<Kind> placedKinds(const json& scene) {
  std::vector<Kind> kinds;
  // One placement names a prefab once and lists its positions under "at", so the length of that
  // list is the number of objects. The scene is const, so a prefab name has to exist; the lookup
  // can't add it.
  for (const json& p : scene["placements"]) {
    // Prefabs without this component are scenery that can't be wrecked; they are left out of the
    // counts and the growth check.
    const json* d = componentOf(scene["prefabs"][p["prefab"].get<std::string>()], "ObjetoDestruivel");
    if (!d) continue;
    kinds.push_back({(*d)["idObjeto"], (*d)["tamanhoNecessarioParaDestruir"], (*d)["tamanhoPlayerGanha"],
                     static_cast<int>(p["at"].size())});
  }
  return kinds;
}

int destructibleCount(const json& scene) {
  int n = 0;
  for (const Kind& k : placedKinds(scene)) n += k.count;
  return n;
}

int countNamed(const ww::Engine& engine, const std::string& name) {
  int n = 0;
  // Sees only objects with the "Untagged" tag; one that carries a tag of its own would not be
  // counted.
  for (ww::GameObject* o : engine.findAllWithTag("Untagged")) n += o->name() == name;
  return n;
}

class CityScenesTest : public ::testing::Test {
 protected:
  // Each test builds its own game, which starts from fresh class-wide values.
};

}  // namespace

TEST_F(CityScenesTest, CommittedScenesAreWhatTheGeneratorMakes) {
  for (const std::string& map : kMaps) {
    const citygen::CityGenerator generator(*citygen::MapProfile::shipped(map));
    EXPECT_TRUE(generator.problems().empty()) << map;
    // Compared inside EXPECT_TRUE so that a failure prints the hint below and not two complete
    // scene texts.
    EXPECT_TRUE(committedText(map) == generator.sceneText())
        << "assets/scenes/" << map << ".json is stale: run citygen --all assets/scenes";
  }
  // The generator's own stream, not the machine's, decides the city.
  const citygen::MapProfile city = *citygen::MapProfile::shipped("City");
  // Two separate generators from the same profile must give the same text, which would fail if
  // state carried over or chance came from outside the profile.
  EXPECT_EQ(citygen::CityGenerator(city).sceneText(), citygen::CityGenerator(city).sceneText());
}

TEST_F(CityScenesTest, EachMapHoldsWhatAMatchNeeds) {
  std::map<std::string, int> counts;
  for (const std::string& map : kMaps) {
    SCOPED_TRACE(map);
    const json scene = json::parse(committedText(map));
    counts[map] = destructibleCount(scene);
    EXPECT_GE(counts[map], 2000);
    std::set<std::string> kinds;
    // A kind that is listed with no positions does not count as present.
    for (const Kind& k : placedKinds(scene))
      if (k.count > 0) kinds.insert(k.id);
    EXPECT_EQ(kinds, kMissionKinds);

    const json& objects = scene["objects"];
    const json* pickUps = findComponent(objects, "PowerUpSpawner");
    ASSERT_NE(pickUps, nullptr);
    EXPECT_GE((*pickUps)["spawnLocations"].size(), 3u);
    const json* starts = findComponent(objects, "SpawnPointsGame");
    ASSERT_NE(starts, nullptr);
    EXPECT_GE((*starts)["Spawnpoints"].size(), 3u);
    EXPECT_LE((*starts)["Spawnpoints"].size(), 5u);
    ASSERT_FALSE((*starts)["rotacoesPossiveis"].empty());
    for (const json& yaw : (*starts)["rotacoesPossiveis"])
      EXPECT_TRUE(yaw == 0 || yaw == 90 || yaw == 180 || yaw == 270) << yaw;

    const json* timed = findComponent(objects, "GameManagerScript");
    const json* score = findComponent(objects, "PontuacaoScript");
    ASSERT_NE(score, nullptr);
    EXPECT_NE(findComponent(objects, "MissionCompletedPopUp"), nullptr);
    EXPECT_NE(findComponent(objects, "SoundManager"), nullptr);
    // The free mode runs without the match clock of GameManagerScript and is marked as timed on
    // the score instead; the other two maps need the clock and their own record key.
    if (map == "FreeMode1") {
      EXPECT_EQ(timed, nullptr);
      EXPECT_EQ((*score)["isTimerGamePlay"], true);
      EXPECT_EQ((*score)["nomeMapa"], "FreeMode1");
    } else {
      ASSERT_NE(timed, nullptr);
      EXPECT_EQ((*timed)["faseMomentoGameOver"], map == "City" ? "recorde" : "recordeMega");
      EXPECT_EQ((*timed)["tempoPadraoFase"], 135);
    }
  }
  // At least 1.8 times as many objects, in whole numbers: 2000 on City would ask for 3600 on
  // MegaCity.
  EXPECT_GE(counts["MegaCity"], counts["City"] * 18 / 10);
}

// Every map carries the eight skins' tornadoes, each in its own colours, and
// wears the selected owned one from the moment the scene is up.
TEST_F(CityScenesTest, TheTornadoWearsTheSelectedSkin) {
  // None of these is 0, so a map that simply showed its first tornado would fail.
  const std::map<std::string, int> worn = {{"City", 3}, {"MegaCity", 7}, {"FreeMode1", 5}};
  for (const std::string& map : kMaps) {
    SCOPED_TRACE(map);
    const json scene = json::parse(committedText(map));
    const json* selector = findComponent(scene["objects"], "SelecionadorTornadosMenu");
    ASSERT_NE(selector, nullptr);
    ASSERT_EQ((*selector)["Tornados"].size(), 8u);
    std::set<std::string> looks;
    for (const json& model : (*selector)["Tornados"]) {
      // Drops the "@" that marks a reference to another object in a scene; what remains is the id
      // to look for under the tornado.
      const std::string id = model.get<std::string>().substr(1);
      for (const json& o : scene["objects"])
        if (o.value("id", "") == "tornado")
          for (const json& child : o["children"])
            if (child.value("id", "") == id) looks.insert(child["children"][0].dump());
    }
    // A set keeps equal looks once, so two identical funnels bring the size below 8, and so does a
    // reference that finds no child of the tornado.
    EXPECT_EQ(looks.size(), 8u) << "each skin has a funnel of its own";

    ww::test::TestGame t;
    const int skin = worn.at(map);
    // Both keys must be saved before the load: the choice of skin and the mark that it is owned.
    // The skin is checked with no frame run in between.
    t.store().setInt("idTornado", skin);
    t.store().setInt("own" + std::to_string(skin), 1);
    ASSERT_TRUE(t.load(map));  // no frame yet
    const ww::SelecionadorTornadosMenu* shown = t.find<ww::SelecionadorTornadosMenu>();
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->Tornados.size(), 8u);
    // Checks all eight, so a second tornado left showing fails as well as the wrong one.
    for (size_t n = 0; n < 8; ++n) {
      ASSERT_TRUE(shown->Tornados[n]) << n;
      EXPECT_EQ(shown->Tornados[n]->activeSelf(), static_cast<int>(n) == skin) << n;
    }
  }
}

// Wreck everything in order of the size it needs, growing by gain / 12 up to
// the cap of 12: the tornado must always be big enough for the next kind.
TEST_F(CityScenesTest, AFreshTornadoCanClearEveryMap) {
  for (const std::string& map : kMaps) {
    std::vector<Kind> kinds = placedKinds(json::parse(committedText(map)));
    // Smallest need first is the best order a player could take, so a map that fails here can't be
    // cleared in any order. Kinds with equal needs may come in either order, since reaching one
    // means reaching the other.
    std::sort(kinds.begin(), kinds.end(), [](const Kind& a, const Kind& b) { return a.threshold < b.threshold; });
    float scale = 0.5f;
    for (const Kind& k : kinds) {
      ASSERT_GE(scale, k.threshold) << map << ": nothing smaller grows the tornado enough for " << k.id;
      // Growth stops once the scale is at 12, but the last step may carry it slightly past.
      for (int n = 0; n < k.count; ++n)
        if (scale < 12.0f) scale += k.gain / 12.0f;
    }
    EXPECT_GE(scale, 12.0f) << map;
    // Needed besides the check in the loop: a scale a little over 12 after the last step could let
    // through a threshold that is itself over the cap.
    EXPECT_LE(kinds.back().threshold, 12.0f) << map;
  }
}

TEST_F(CityScenesTest, GrowthCheckFindsTheKindOutOfReach) {
  using citygen::GrowthCheck;
  struct Case {
    const char* what;
    std::vector<GrowthCheck::Group> groups;
    bool finishable;
    const char* blockedBy;
  };
  // Each group gives name, size needed, gain and count, and growth starts at 0.5. Ten cones with
  // gain 1.2 reach 0.5 + 10 x 1.2 / 12 = 1.5, enough for 1.4; with gain 0.12 they reach only 0.6.
  // 200 cones would pass 12.5 but for the cap at 12. The ghost kind needs 9.0 but has no objects,
  // so it can't block.
  const Case cases[] = {
      {"small things grow it enough", {{"cone", 0.5f, 1.2f, 10}, {"casa", 1.4f, 1.0f, 2}}, true, ""},
      {"a gap the small things can't bridge", {{"cone", 0.5f, 0.12f, 10}, {"casa", 1.4f, 1.0f, 2}}, false, "casa"},
      {"order of listing doesn't matter", {{"casa", 1.4f, 1.0f, 2}, {"cone", 0.5f, 1.2f, 10}}, true, ""},
      {"the cap stops growth", {{"cone", 0.5f, 1.2f, 200}, {"huge", 12.5f, 1.0f, 1}}, false, "huge"},
      {"nothing at the start size", {{"carro", 1.0f, 1.0f, 5}}, false, "carro"},
      {"an empty kind blocks nothing", {{"cone", 0.5f, 0.1f, 3}, {"ghost", 9.0f, 1.0f, 0}}, true, ""},
  };
  for (const Case& c : cases) {
    const GrowthCheck::Outcome out = GrowthCheck::run(c.groups);
    EXPECT_EQ(out.finishable, c.finishable) << c.what;
    EXPECT_EQ(out.blockedBy, c.blockedBy) << c.what;
  }
}

TEST_F(CityScenesTest, LoadedMapsHoldEveryPlacedObject) {
  for (const std::string& map : kMaps) {
    SCOPED_TRACE(map);
    ww::test::TestGame t;
    ASSERT_TRUE(t.load(map));
    // Taken before the first frame, while nothing can have been wrecked yet, so the number must
    // equal the count from the file.
    const std::vector<ww::ObjetoDestruivel*> all = t.engine().findAll<ww::ObjetoDestruivel>();
    EXPECT_EQ(static_cast<int>(all.size()), destructibleCount(json::parse(committedText(map))));
    for (ww::ObjetoDestruivel* d : all) {
      // The box has to be a trigger, and the mesh and the explosions must be wired; a broken
      // reference in a prefab would show up here with the object's name.
      ASSERT_TRUE(d->bxCollider && d->bxCollider->isTrigger) << d->gameObject().name();
      ASSERT_TRUE(d->mesh) << d->gameObject().name();
      ASSERT_FALSE(d->explosoesParaSeremDestruidas.empty()) << d->gameObject().name();
    }
    // The score's total is compared after one frame, so that the scene's scripts have had their
    // start.
    t.frames(1);
    EXPECT_EQ(ww::PontuacaoScript::qtdTotalDestruiveis, static_cast<int>(all.size()));
  }
}

TEST_F(CityScenesTest, TheTornadoBodySetsOffBarrels) {
  ww::test::TestGame t;
  ASSERT_TRUE(t.load("City"));
  t.frames(1);
  // Barrels are counted before and after, so the test doesn't depend on how many the map has.
  const int barrels = countNamed(t.engine(), "Barril");
  ww::GameObject* barrel = t.engine().findByName("Barril");
  ww::GameObject* tornado = t.engine().findWithTag("Player");
  ASSERT_TRUE(barrel && tornado);
  // The reference turns false once the barrel is destroyed; the plain pointer would tell nothing
  // and must not be used after that.
  const ww::Ref<ww::GameObject> watched(barrel);
  tornado->transform().setPosition(barrel->transform().position());
  // Leaves a few frames for the contact to be noticed and the barrel to be replaced by its three
  // pieces and one explosion.
  t.frames(3);
  EXPECT_FALSE(watched);
  EXPECT_EQ(countNamed(t.engine(), "Barril"), barrels - 1);
  EXPECT_EQ(countNamed(t.engine(), "DestrocoBarril"), 3);
  EXPECT_EQ(countNamed(t.engine(), "ExplosaoBarril"), 1);
}

TEST_F(CityScenesTest, TheNukeBlastWrecksWhatTheTornadoCouldNot) {
  ww::test::TestGame t;
  ASSERT_TRUE(t.load("City"));
  t.frames(1);
  ww::ObjetoDestruivel* stadium = nullptr;
  for (ww::ObjetoDestruivel* d : t.engine().findAll<ww::ObjetoDestruivel>())
    if (d->idObjeto == "estadio") stadium = d;
  ASSERT_NE(stadium, nullptr);
  ww::PlayerTornado* tornado = t.find<ww::PlayerTornado>();
  ASSERT_NE(tornado, nullptr);
  // The tornado must be too small for the stadium, or its destruction would not prove that the
  // blast did it.
  ASSERT_LT(tornado->transform().localScale().x, stadium->tamanhoNecessarioParaDestruir);
  const int before = ww::PontuacaoScript::qtdAtualDestruidos;
  // The blast is set off at the stadium while the tornado stays where it is, so touching can't be
  // the cause.
  tornado->InstanciarEDestruirAlgo(tornado->explosaoNuke, stadium->transform().position());
  t.seconds(1.0f);
  EXPECT_TRUE(stadium->isDestroyed());
  EXPECT_GT(ww::PontuacaoScript::qtdAtualDestruidos, before + 1);  // the stadium and what stands around it
  // 0.5 is the starting size: what the blast wrecks makes the tornado grow too.
  EXPECT_GT(tornado->transform().localScale().x, 0.5f);
}

TEST_F(CityScenesTest, ATimePickUpTakenDuringTheCountdownAddsFifteenSeconds) {
  ww::test::TestGame t;
  ASSERT_TRUE(t.load("City"));
  t.frames(1);
  ww::GameManagerScript* match = t.find<ww::GameManagerScript>();
  ww::PlayerTornado* tornado = t.find<ww::PlayerTornado>();
  ASSERT_TRUE(match && tornado);
  // The match clock stands still during the countdown. Once it ran, the three frames below would
  // take time off and the sum would no longer be exactly 15.
  ASSERT_FALSE(ww::GameManagerScript::isGaming);
  const float before = match->timerPartida;
  const ww::PowerUpSpawner* spawner = t.find<ww::PowerUpSpawner>();
  ASSERT_NE(spawner, nullptr);
  // Made right on the tornado from the spawner's own prefab, so there is no wait for a pick-up to
  // appear.
  ww::GameObject* pickUp = t.engine().instantiate(*spawner->PowerUpTempo, tornado->transform().position());
  ASSERT_NE(pickUp, nullptr);
  EXPECT_EQ(pickUp->tag(), "time");
  t.frames(3);
  EXPECT_FLOAT_EQ(match->timerPartida, before + 15.0f);
}

// Presses of the pause button, the resume button and Escape, as a player
// could make them (only what can be clicked is clicked), at random moments
// around the 0.35 s the pause takes to land: whenever time stands still the
// resume button is up, and a resume always leaves the game running. The
// pause screen's menu button still leads out of a paused match.
TEST_F(CityScenesTest, NoPressesAtAnyTimingFreezeThePauseScreen) {
  ww::test::TestGame t;
  ASSERT_TRUE(t.load("City"));
  t.frames(1);
  ww::GameObject* pauseObject = t.object("botaoPausa");
  ww::GameObject* resumeObject = t.object("botaoContinuar");
  ww::GameObject* screenObject = t.object("telaPausa");
  ASSERT_TRUE(pauseObject && resumeObject && screenObject);
  ww::Button* pauseButton = pauseObject->getComponent<ww::Button>();
  ww::Button* resumeButton = resumeObject->getComponent<ww::Button>();
  ww::Panel* screen = screenObject->getComponent<ww::Panel>();
  ASSERT_TRUE(pauseButton && resumeButton && screen);
  auto frozen = [&] { return t.engine().time().timeScale() == 0.0f; };
  // Both parts are needed: a button that takes clicks on a fully transparent screen would be of no
  // use to a player.
  auto resumeShown = [&] { return resumeButton->canClick() && screen->alpha() > 0; };

  // The fixed seed gives the same presses on each run. The standard lays down this generator's
  // numbers, and a plain remainder, unlike a library distribution, gives the same choices on each
  // platform.
  std::mt19937 draws(7);
  // Frames to wait between presses. 0.35 s are 21 frames at 60 a second, so 19 to 23 fall around
  // the landing, 0 to 2 are hasty double presses and 40 lies well after it.
  const int waits[] = {0, 1, 2, 10, 19, 20, 21, 22, 23, 40};
  for (int press = 0; press < 250; ++press) {  // about 90 s of play: the match is still on
    ASSERT_TRUE(pauseButton->gameObject().activeInHierarchy());
    SCOPED_TRACE("press " + std::to_string(press));
    bool resumed = false;
    switch (draws() % 3) {
      case 0: pauseButton->click(); break;
      case 1: resumed = resumeButton->click(); break;
      default: {
        // Noted before the press, which changes it. Escape both pauses and resumes, and only a
        // press with the resume button up counts as a resume.
        const bool wasShown = resumeShown();
        // The press must stand on the left: with the operands swapped, it would be skipped
        // whenever the resume button was hidden.
        resumed = ww::PauseShortcut::press(t.engine()) && wasShown;
        break;
      }
    }
    const int wait = waits[draws() % std::size(waits)];
    for (int frame = 0; frame < wait; ++frame) {
      t.frames(1);
      // Checked after each frame, so even a single frozen frame without a way out fails.
      ASSERT_TRUE(!frozen() || resumeShown()) << "frozen with no resume button, " << frame << " frames on";
    }
    if (resumed) {
      // 25 frames are more than the 21 a pause takes, so one that was still under way when the
      // game resumed would have landed by now.
      t.frames(25);
      ASSERT_FALSE(frozen()) << "a pause landed after the resume";
    }
  }
  // The random presses can end in either state, and a press may resume instead of pause. Up to
  // three tries, each with 30 frames for the pause to land, bring the game to a standstill.
  for (int tries = 0; tries < 3 && !frozen(); ++tries) {
    ww::PauseShortcut::press(t.engine());
    t.frames(30);
  }
  ASSERT_TRUE(frozen() && resumeShown());
  ww::GameObject* menuObject = t.object("botaoMenuPausa");
  ASSERT_NE(menuObject, nullptr);
  // Clicked while time is stopped: the way to the menu must not depend on the game clock, and the
  // menu must then run at normal time.
  ASSERT_TRUE(menuObject->getComponent<ww::Button>()->click());
  t.frames(2);
  EXPECT_EQ(t.engine().activeSceneName(), "Main");
  EXPECT_FALSE(frozen());
}

// Leaving a running match through the pause menu and starting the other
// mode: during the new countdown the tornado stays put and wrecks nothing.
class AbandonedMatchTest : public CityScenesTest, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(AbandonedMatchTest, TheNextMatchGivesNoHeadStart) {
  const auto [first, second] = GetParam();
  // One game serves both matches. A new one would start from fresh class-wide values and hide a
  // flag left on by the first match.
  ww::test::TestGame t;
  ASSERT_TRUE(t.load(first));
  // Each mode has its own flag for a running match, so either one ends the wait. 400 frames, over
  // 6 s, leave room for the 4 s countdown.
  for (int i = 0; i < 400 && !ww::GameManagerScript::isGaming && !ww::PontuacaoScript::isValendo; ++i) t.frames(1);
  ASSERT_TRUE(ww::GameManagerScript::isGaming || ww::PontuacaoScript::isValendo);
  ww::PauseScript* pause = t.find<ww::PauseScript>();
  ASSERT_NE(pause, nullptr);
  pause->PausarJogo();
  // Longer than the 0.35 s a pause takes, so the match is left from a pause that has landed.
  t.seconds(0.5f);
  pause->VoltarParaMenu();
  // Leaving may take a while, so up to 10 s are allowed; the check below fails if the menu still
  // isn't there.
  for (int i = 0; i < 600 && t.engine().activeSceneName() != "Main"; ++i) t.frames(1);
  ASSERT_EQ(t.engine().activeSceneName(), "Main");

  ASSERT_TRUE(t.load(second));
  t.frames(1);
  ww::PlayerTornado* tornado = t.find<ww::PlayerTornado>();
  ASSERT_NE(tornado, nullptr);
  const ww::Vec3 start = tornado->transform().position();
  // The stick is held fully over during the countdown, so a tornado that could already move would
  // leave its place.
  t.engine().service<ww::Joystick>()->setAxes(1.0f, 1.0f);
  t.seconds(3.5f);  // "Go!" shows after 3 s and the clock runs after 4 s
  EXPECT_EQ(ww::PontuacaoScript::qtdAtualDestruidos, 0);
  // Compared exactly: even a tiny drift means that the tornado was moving before the start.
  EXPECT_EQ(tornado->transform().position(), start);
  EXPECT_FALSE(ww::GameManagerScript::isGaming || ww::PontuacaoScript::isValendo);
}

// Both directions are needed, because a flag left on by City and one left on by FreeMode1 are
// different values, and each could start the other mode early.
INSTANTIATE_TEST_SUITE_P(BothOrders, AbandonedMatchTest,
                         ::testing::Values(std::make_pair("City", "FreeMode1"), std::make_pair("FreeMode1", "City")));
