// Assembly of the menu scene: every piece in creation order, and the
// components of the long-lived objects that read the pieces' widgets.
#include "MenuScene.h"

#include <stdexcept>

#include "LootBoxScreen.h"
#include "MainView.h"
#include "MapCards.h"
#include "MenuIds.h"
#include "MenuStage.h"
#include "MissionsBoard.h"
#include "PerkPanel.h"
#include "RewardAndPrompts.h"
#include "SettingsPanel.h"
#include "ShopView.h"
#include "StatusBar.h"
#include "Widgets.h"
#include "../shared/SpriteIconTable.h"

namespace menugen {

Json MenuScene::build() {
  // Later overlays draw on top: the ones that open by themselves at start
  // come last, the daily reward above all, so it is what the player sees first.
  Json overlays = Json::array({MissionsBoard::overlay(), LootBoxScreen::overlay(), PerkPanel::overlay(),
                               SettingsPanel::overlay(), RewardAndPrompts::promoOtherAppOverlay(),
                               RewardAndPrompts::promoInterstitialOverlay(), RewardAndPrompts::ratePromptOverlay(),
                               RewardAndPrompts::dailyRewardOverlay()});
  // The objects name one another by id, so the order here is free of their references: viewSwitch
  // comes first yet points at views and cameras further down the list.
  Json objects = Json::array({viewSwitch(), soundEmitter(), missionManager(), systems(), services(),
                              MenuStage::cameraMenu(), MenuStage::cameraShop(), MenuStage::set(),
                              MenuStage::tornadoDisplay(), StatusBar::canvas(), MainView::canvas(std::move(overlays)),
                              ShopView::root(), MapCards::loadingCanvas()});
  Json scene = {{"scene", "Main"},
                {"comment", "Made by tools/menugen: regenerate it (menugen --out assets/scenes/Main.json) rather than editing by hand."},
                {"objects", objects}};
  std::vector<std::string> unknown;
  // Has to run once the objects are in the scene, because the table is drawn up from the finished
  // scene; a piece added after this would have its sprites left out. Sprites that can't be
  // resolved are gathered in unknown.
  Json icons = scenetext::iconsTable(scene, unknown);
  // Fails the build instead of returning a scene with a picture missing. The message names the
  // first such sprite, so several of them come to light one run at a time.
  if (!unknown.empty()) throw std::runtime_error("sprite without an icon or a plain shape: " + unknown.front());
  scene["icons"] = std::move(icons);
  return scene;
}

// The navigation's shop button calls TimeLineManager on this object by its id. The component is
// given both views and both cameras, the pairs it has to switch between.
Json MenuScene::viewSwitch() {
  Json view = {{"type", "TimeLineManager"},
               {"TelaMain", SceneJson::ref(MenuIds::mainView)},
               {"TelaLoja", SceneJson::ref(MenuIds::shopView)},
               {"cameraLoja", SceneJson::ref(MenuIds::cameraShop, "Camera")},
               {"cameraMenu", SceneJson::ref(MenuIds::cameraMenu, "Camera")}};
  return Widgets::node(MenuIds::menu, "Menu", Json::array({view}));
}

// The id comes from Widgets, not MenuIds. playOnAwake is off so that loading the menu makes no
// sound by itself.
Json MenuScene::soundEmitter() {
  return Widgets::node(Widgets::kSoundId, "SoundManager",
                       Json::array({{{"type", "AudioSource"}, {"volume", 1}, {"playOnAwake", false}},
                                    {{"type", "SoundManager"}, {"SelectSound", "click"}, {"CancelSound", "cancel"}}}));
}

// Kept alive from the first menu on; each later copy runs the day check and goes.
Json MenuScene::missionManager() {
  // Written out by hand because this object carries a tag, which the Widgets::node calls here have
  // no argument for.
  return {{"id", MenuIds::missionManager}, {"name", "DailyMissionsManager"}, {"tag", "dailyMission"},
          {"components", Json::array({{{"type", "DailyMissionsManager"}}})}};
}

// Buttons reach these components by this object's id and the component's type, as the open buttons
// do with LootBoxManager, so moving one to another object means changing its callers too.
Json MenuScene::systems() {
  // Starts from the list of stats components and appends to it. What is pushed has to be a single
  // component object: a list would end up nested as one entry.
  Json components = statsComponents();
  components.push_back(MissionsBoard::component());
  components.push_back(RewardAndPrompts::dailyRewardComponent());
  components.push_back(LootBoxScreen::managerComponent());
  components.push_back(ShopView::shopComponent());
  // The slider's id is spelled out here and has no entry in MenuIds, so renaming the slider means
  // changing this line as well.
  components.push_back({{"type", "MusicVolumeRelay"}, {"slider", SceneJson::ref("sliderVolume", "Slider")}});
  return Widgets::node(MenuIds::systems, "Sistemas", std::move(components));
}

// Here the pieces come as a finished list and become the component list as they are, unlike the
// single ones pushed in systems(). The play cards call InterstitialPacer on this object, and the
// shop button calls GoogleAd.
Json MenuScene::services() {
  return Widgets::node(MenuIds::services, "Servicos", RewardAndPrompts::serviceComponents());
}

// Ties the two stats scripts to labels that other panels build. The box stock ids are read from
// the same Rarity records the columns were built from, so they can't differ. A key is the script's
// field and need not equal the widget's id: imgNotificMissionAvailableToCollect points at
// imgNotificMissao. The two progress fields, slRewardMissions and sliderXP, take the Image of a
// bar's fill and not a Slider.
Json MenuScene::statsComponents() {
  return Json::array({
      {{"type", "MenuStatsScript"},
       {"txtCoins", SceneJson::ref(MenuIds::coins, "Text")},
       {"txtGems", SceneJson::ref(MenuIds::gems, "Text")},
       {"txtQtdTotaisBaus", SceneJson::ref(MenuIds::boxTotal, "Text")},
       {"txtQtdComum", SceneJson::ref(LootBoxScreen::common().stockLabel, "Text")},
       {"txtQtdEpic", SceneJson::ref(LootBoxScreen::epic().stockLabel, "Text")},
       {"txtQtdLendario", SceneJson::ref(LootBoxScreen::legendary().stockLabel, "Text")},
       {"slRewardMissions", SceneJson::ref(MenuIds::rewardFill, "Image")},
       {"imgNotificacaoReward", SceneJson::ref(MenuIds::rewardBadge, "Image")},
       {"imgNotificMissionAvailableToCollect", SceneJson::ref(MenuIds::missionBadge, "Image")}},
      {{"type", "StatsScript"},
       {"txtNivelAtual", SceneJson::ref(MenuIds::level, "Text")},
       {"sliderXP", SceneJson::ref(MenuIds::xpFill, "Image")},
       {"maxLevel", 50}},
  });
}

}  // namespace menugen
