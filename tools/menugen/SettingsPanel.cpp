// Settings widgets, and the MudarGraficos, MuteSwitch and ShowPlayStuff
// settings on the panel's card.
#include "SettingsPanel.h"

#include "MenuIds.h"
#include "OverlayCard.h"
#include "Palette.h"
#include "Widgets.h"

namespace menugen {

namespace {

// Builds the settings overlay as scene data: rows of widgets on a card, with the components that
// serve them on the card itself. The two sides meet only through ids: buttons call components by
// this card id, and the components name the buttons' images in return. Renaming an id or moving a
// component therefore means changing both ends.
constexpr const char* kCardId = "cartaoConfig";  // holds MudarGraficos, MuteSwitch and ShowPlayStuff

}  // namespace

Json SettingsPanel::overlay() {
  // Each row sets its own height on the card. The first three are 72 units high and start at 136,
  // 224 and 312, so 16 units stay free between them. The version text starts empty because
  // GameVersionText fills it in.
  Json children = Json::array({
      qualityRow(),
      soundRow(),
      volumeRow(),
      linksRow(),
      Widgets::node("versao", "Versao",
                    Json::array({Place::at(0, 1, 360, 34, 30, -18).json(), Widgets::text("", 22, "middleLeft", false, Palette::textSoft),
                                 {{"type", "GameVersionText"}}})),
  });
  Json card = OverlayCard::card(kCardId, 760, 520, {"Configurações", "Settings"}, children, MenuIds::settings);
  Json images = Json::array();
  // The position in this list is the quality level, the same number that qualityRow passes to
  // TrocarGrafico and puts in the button id. Keep the order and the count of three equal in both
  // places.
  for (int level = 0; level < 3; ++level) images.push_back(SceneJson::ref("btnQualidade" + std::to_string(level), "Image"));
  card["components"].push_back({{"type", "MudarGraficos"}, {"imgsBotoes", images},
                                {"corSelecionado", Palette::action}, {"corNaoSelecionado", Palette::neutral}});
  // corPlay is the colour both sound buttons are built with, so before the component recolours
  // anything they look switched on.
  card["components"].push_back({{"type", "MuteSwitch"},
                                {"imgFXSound", SceneJson::ref("btnEfeitos", "Image")},
                                {"imgMusic", SceneJson::ref("btnMusica", "Image")},
                                {"corPause", Palette::neutral},
                                {"corPlay", Palette::play}});
  card["components"].push_back({{"type", "ShowPlayStuff"}});
  return Widgets::overlay(MenuIds::settings, "PainelConfig", card);
}

// The caption starts at 30 and is 170 wide, so it ends at 200, exactly where the controls of the
// rows begin.
Json SettingsPanel::rowCaption(double y, const Words& words) {
  return Widgets::caption("", Place::at(0, 0, 170, 72, 30, y), words, 28, true, "middleLeft");
}

Json SettingsPanel::qualityRow() {
  const Words names[] = {{"Baixo", "Low"}, {"Médio", "Medium"}, {"Alto", "High"}};
  Json children = Json::array({rowCaption(0, {"Gráficos", "Graphics"})});
  // Buttons are 160 wide and 176 apart, starting at 200, 376 and 552. The last one ends at 712,
  // inside the card's 760. They start in the unselected colour, so none looks chosen before
  // MudarGraficos sets the colours.
  for (int level = 0; level < 3; ++level)
    children.push_back(Widgets::textButton("btnQualidade" + std::to_string(level), names[level].en,
                                           Place::at(0, 0, 160, 72, 200 + level * 176.0, 0), Palette::neutral,
                                           Json::array({Widgets::select(), SceneJson::call(kCardId, "MudarGraficos", "TrocarGrafico", level)}),
                                           names[level], 28));
  return Widgets::node("linhaQualidade", "Qualidade", Json::array({Place::span(0, 0, 1, 0, 0, 72, 0, 136).json()}), children);
}

Json SettingsPanel::soundRow() {
  // Effects stands in the first column of the quality row (200) and music in the third (552), with
  // the music caption from 390 to 540 between them. Both button ids are named in the MuteSwitch
  // component on the card.
  Json effects = Widgets::button("btnEfeitos", "Efeitos", Place::at(0, 0, 160, 72, 200, 0), Palette::play,
                                 Json::array({SceneJson::call(kCardId, "MuteSwitch", "Mute"), Widgets::select()}),
                                 Json::array({Widgets::icon("", Place::fill(12), "icon/sound")}), "card");
  Json music = Widgets::button("btnMusica", "Musica", Place::at(0, 0, 160, 72, 552, 0), Palette::play,
                               Json::array({Widgets::select(), SceneJson::call(kCardId, "MuteSwitch", "MuteMusic")}),
                               Json::array({Widgets::icon("", Place::fill(12), "icon/music")}), "card");
  Json children = Json::array({rowCaption(0, {"Efeitos", "Effects"}), effects,
                               Widgets::caption("", Place::at(0, 0, 150, 72, 390, 0), {"Música", "Music"}, 28, true, "middleLeft"),
                               music});
  return Widgets::node("linhaSom", "Som", Json::array({Place::span(0, 0, 1, 0, 0, 72, 0, 224).json()}), children);
}

// The music object comes from the start-up scene, out of this file's reach,
// so the slider calls the relay, which finds it.
Json SettingsPanel::volumeRow() {
  // A braced list becomes a JSON object only when every element is a pair that starts with a text,
  // so the lists in here are spelt Json::array. The track runs from 200 to 700, and its range of 0
  // to 1 starts at full volume.
  Json slider = {{"id", "sliderVolume"},
                 {"name", "SliderVolume"},
                 {"tag", "Slider"},
                 {"components", Json::array({Place::at(0, 0.5, 500, 56, 200, 0).json(),
                                             {{"type", "Slider"}, {"minValue", 0}, {"maxValue", 1}, {"value", 1},
                                              {"onValueChanged", Json::array({SceneJson::call(MenuIds::systems, "MusicVolumeRelay", "AlterarVolume")})}}})}};
  Json children = Json::array({rowCaption(0, {"Volume", "Volume"}), slider});
  return Widgets::node("linhaVolume", "Volume", Json::array({Place::span(0, 0, 1, 0, 0, 72, 0, 312).json()}), children);
}

Json SettingsPanel::linksRow() {
  // Three buttons of 236 units start at 12, 262 and 512 and end at 748, which leaves 12 units at
  // both card edges and 14 between buttons; a fourth needs narrower ones. Inside each, the icon
  // ends at 50 and the caption starts at 236 - 6 - 176 = 54.
  Json achievements = Widgets::button("btnConquistas", "Conquistas", Place::at(0, 0, 236, 76, 12, 0), Palette::info,
                                      Json::array({Widgets::select(), SceneJson::call(kCardId, "ShowPlayStuff", "MostrarConquistas")}),
                                      Json::array({Widgets::icon("", Place::at(0, 0.5, 40, 40, 10, 0), "icon/star"),
                                                   Widgets::caption("", Place::at(1, 0.5, 176, 60, -6, 0), {"Conquistas", "Achievements"}, 20)}));
  Json ranking = Widgets::button("btnRanking", "Ranking", Place::at(0, 0, 236, 76, 262, 0), Palette::info,
                                 Json::array({Widgets::select(), SceneJson::call(kCardId, "ShowPlayStuff", "MostrarLeaderBoards")}),
                                 Json::array({Widgets::icon("", Place::at(0, 0.5, 40, 40, 10, 0), "icon/trophy"),
                                              Widgets::caption("", Place::at(1, 0.5, 176, 60, -6, 0), {"Ranking", "Leaderboard"}, 20)}));
  Json site = Widgets::button("btnSite", "Site", Place::at(0, 0, 236, 76, 512, 0), Palette::neutral,
                              Json::array({Widgets::select(), SceneJson::call("btnSite", "IrParaSite", "GoToSite")}),
                              Json::array({Widgets::icon("", Place::at(0, 0.5, 40, 40, 10, 0), "icon/home"),
                                           Widgets::caption("", Place::at(1, 0.5, 176, 60, -6, 0), {"Nosso site", "Our website"}, 20)}));
  // The click binding names btnSite itself, so this component must sit on the button and not on
  // the card, where the other two links find theirs.
  site["components"].push_back({{"type", "IrParaSite"}, {"URL", kSiteUrl}});
  return Widgets::node("linhaLinks", "Links", Json::array({Place::span(0, 0, 1, 0, 0, 76, 0, 402).json()}),
                       Json::array({achievements, ranking, site}));
}

}  // namespace menugen
