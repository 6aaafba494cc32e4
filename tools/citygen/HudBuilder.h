// The map's screens on one canvas (1280 x 720 reference, blending width and
// height so corners stay put on 16:9 and on tall phones): the in-match screen
// (clock, live bar and percentage, perk icons, pause button), the tutorial
// card, the pause screen (a Panel faded in and out by its buttons, since a
// button can't switch an object on), the results screen and the three
// mission pop-ups. Texts are Portuguese, with the English wording beside
// them for TranslateText.
#pragma once
#include <string>

#include "../shared/SceneNode.h"
#include "JsonBits.h"
#include "MapProfile.h"

namespace citygen {

// Builds the map's whole user interface as scene data: canvas() gathers five full-canvas screens,
// each a tree of nodes put together from the small widget helpers. Nothing is displayed or updated
// here; scripts named in the data find their widgets through "@id" strings, so an id written in a
// screen has to match the reference in this class or in MatchRig::matchManager exactly.
// missionPopUpOwner() yields a separate node that is not part of the canvas and points into it.
// The profile affects just the results screen, which differs between timed and time-attack maps.
class HudBuilder {
 public:
  explicit HudBuilder(const MapProfile& profile) : profile_(profile) {}

  // Each screen's root stretches over the whole canvas, so the screens lie on top of one another.
  // What shows at the start is decided by the active flag of each node and, for the pause screen,
  // by its Panel's alpha.
  Json canvas() const {
    Json screens = Json::array({gameplay(), tutorial(), pauseScreen(), results(), missionPopUps()});
    return {{"id", "hud"}, {"name", "HUD"},
            {"components", Json::array({{{"type", "Canvas"}, {"referenceResolution", vec2(1280, 720)},
                                         {"matchWidthOrHeight", 0.5}, {"sortOrder", 1}},
                                        stretch()})},
            {"children", screens}};
  }

  // The component that shows the pop-ups, pointing at the widgets below.
  static Json missionPopUpOwner() {
    // The two lists run in parallel: entry n of popUps and entry n of texts belong to the same
    // card. The ids and the count of three must agree with the loop in missionPopUps(), or a
    // reference would point at a widget that doesn't exist.
    Json popUps = Json::array(), texts = Json::array();
    for (int slot = 0; slot < 3; ++slot) {
      popUps.push_back(idRef("popUpMissao" + std::to_string(slot)));
      texts.push_back(idRef("txtMissao" + std::to_string(slot)));
    }
    return {{"id", "missoes"}, {"name", "MissoesPopUp"},
            {"components", Json::array({{{"type", "MissionCompletedPopUp"}, {"popUps", popUps},
                                         {"txtsMissao", texts}, {"somCompletou", "mission_complete"}}})}};
  }

 private:
  // ---- widget helpers ------------------------------------------------------------
  static Json layout(V3 anchor, V3 pivot, double width, double height, double x = 0, double y = 0) {
    // Both anchors are the same point, so the widget keeps its fixed size however large the parent
    // is. Offsets are measured from that point: widgets anchored at 0 use positive offsets and
    // those anchored at 1 negative ones to move inwards. vec2 rounds to two decimals, so an anchor
    // such as 0.125 would not survive as written.
    return {{"type", "RectLayout"}, {"anchorMin", vec2(anchor.x, anchor.y)}, {"anchorMax", vec2(anchor.x, anchor.y)},
            {"pivot", vec2(pivot.x, pivot.y)}, {"size", vec2(width, height)}, {"offset", vec2(x, y)}};
  }
  // With the anchors on opposite corners, size is a difference from the parent's size, hence the
  // negative value. An inset of 4 writes -8, which leaves a 392 x 36 fill inside the 400 x 44
  // destruction bar.
  static Json stretch(double inset = 0) {
    return {{"type", "RectLayout"}, {"anchorMin", vec2(0, 0)}, {"anchorMax", vec2(1, 1)},
            {"size", vec2(-2 * inset, -2 * inset)}};
  }
  // The sprite key is left out when there is none, rather than written as an empty string. Keys
  // are kept in insertion order, so moving these assignments would change the generated text.
  static Json image(const std::string& color, const std::string& sprite = "") {
    Json i = {{"type", "Image"}};
    if (!sprite.empty()) i["sprite"] = sprite;
    i["color"] = color;
    return i;
  }
  // A bar that starts empty and grows sideways; the script that holds a reference to the node
  // raises fillAmount.
  static Json fill(const std::string& color) {
    return {{"type", "Image"}, {"color", color}, {"fillMethod", "horizontal"}, {"fillAmount", 0}};
  }
  static Json text(const std::string& words, double size, const std::string& alignment = "middleCenter",
                   bool bold = false, const std::string& color = "#FFFFFF") {
    Json t = {{"type", "Text"}, {"text", words}, {"color", color}, {"fontSize", size}, {"alignment", alignment}};
    if (bold) t["bold"] = true;
    return t;
  }
  // Holds both wordings. The Text component beside it starts with the Portuguese one, so caption()
  // passes the same string to both.
  static Json translated(const std::string& portuguese, const std::string& english) {
    return {{"type", "TranslateText"}, {"PalavraPortugues", portuguese}, {"PalavraIngles", english}};
  }
  // Widgets that nothing refers to get an empty id. Names may repeat, as "BotaoMenu" does on the
  // pause and results screens, but ids must stay distinct because references go by id.
  static Json node(const std::string& id, const std::string& name, Json components, Json children = Json::array(),
                   bool active = true) {
    return scenetext::sceneNode(id, name, std::move(components), std::move(children), active);
  }
  // A caption in both languages.
  static Json caption(const std::string& name, Json place, const std::string& portuguese, const std::string& english,
                      double size, bool bold = true, const std::string& alignment = "middleCenter") {
    return node("", name, Json::array({std::move(place), text(portuguese, size, alignment, bold),
                                       translated(portuguese, english)}));
  }
  // onClick is an array of operation strings made with opCall. extra adds one more component to
  // the same node, for a button that carries the script it calls; a default Json is null and adds
  // nothing.
  static Json button(const std::string& id, const std::string& name, Json place, const std::string& color,
                     Json onClick, const std::string& portuguese, const std::string& english, Json extra = Json()) {
    Json components = Json::array({std::move(place), image(color, "button"),
                                   {{"type", "Button"}, {"onClick", std::move(onClick)}}});
    if (!extra.is_null()) components.push_back(std::move(extra));
    return node(id, name, components,
                Json::array({caption("Rotulo", stretch(), portuguese, english, 40)}));
  }

  // ---- screens --------------------------------------------------------------------
  Json gameplay() const {
    // The top-left block is stacked by hand: the bar covers 28 to 72, its caption starts at 76 and
    // ends at 106, and the perk icons start at 112. Changing one height means moving the rows
    // after it.
    Json bar = node("", "BarraDestruicao", Json::array({layout({0, 0}, {0, 0}, 400, 44, 28, 28), image("#00000099")}),
                    Json::array({node("imgFillPontuacao", "Preenchimento", Json::array({stretch(4), fill("#FF8F00")})),
                                 node("txtPontuacao", "Porcentagem", Json::array({stretch(), text("0.00%", 28, "middleCenter", true)}))}));
    Json perks = Json::array();
    // sprites and ids share one index, and the AtivadorUIPerk references below pick ids by
    // position, so the order size, time, speed must be the same in all three places.
    const char* sprites[] = {"perk_size", "perk_time", "perk_speed"};
    const char* ids[] = {"iconePerkTamanho", "iconePerkTempo", "iconePerkVelocidade"};
    // Icons are 56 wide at a step of 66, giving x = 28, 94 and 160 with gaps of 10. They start
    // inactive, and AtivadorUIPerk holds the references to them.
    for (int n = 0; n < 3; ++n)
      perks.push_back(node(ids[n], ids[n], Json::array({layout({0, 0}, {0, 0}, 56, 56, 28 + 66 * n, 112),
                                                        image("#FFFFFF", sprites[n])}), Json::array(), false));
    Json children = Json::array({
        node("txtTimer", "Relogio", Json::array({layout({0.5, 0}, {0.5, 0}, 420, 110, 0, 14), text("", 84, "middleCenter", true)})),
        bar,
        caption("RotuloDestruicao", layout({0, 0}, {0, 0}, 400, 30, 28, 76), "Destruição", "Destruction", 22, false,
                "middleLeft"),
        node("perks", "Perks", Json::array({stretch(), {{"type", "AtivadorUIPerk"}, {"imgPerkSize", idRef(ids[0])},
                                                        {"imgPerkTime", idRef(ids[1])}, {"imgPerkSpeed", idRef(ids[2])}}}),
             perks),
        node("botaoPausa", "BotaoPausa",
             Json::array({layout({1, 0}, {1, 0}, 96, 96, -28, 28), image("#FFFFFF", "btn_pause"),
                          {{"type", "Button"},
                           {"onClick", Json::array({opCall("pausa", "PauseScript", "PausarJogo"),
                                                    opCall("telaPausa", "Panel", "SetAlpha", "1"),
                                                    opCall("telaPausa", "Panel", "SetInteractable", "true")})}}})),
    });
    return node("telaGamePlay", "TelaGamePlay", Json::array({stretch()}), children);
  }

  static Json tutorial() {
    // The text keeps clear of the hand icon: a width 200 less than the card's, shifted by 80,
    // leaves 180 on the left and 20 on the right, while the icon ends at 30 + 130 = 160.
    Json card = node("", "Cartao", Json::array({layout({0.5, 1}, {0.5, 1}, 1040, 190, 0, -130), image("#000000B0")}),
                     Json::array({node("", "Mao", Json::array({layout({0, 0.5}, {0, 0.5}, 130, 130, 30, 0),
                                                               image("#FFFFFF", "tutorial_drag")})),
                                  caption("Texto", {{"type", "RectLayout"}, {"anchorMin", vec2(0, 0)}, {"anchorMax", vec2(1, 1)},
                                                    {"size", vec2(-200, -20)}, {"offset", vec2(80, 0)}},
                                          "Arraste o dedo na tela para guiar o tornado.\nDestrua o que for do seu tamanho para crescer!",
                                          "Drag on the screen to steer the tornado.\nWreck what is your size to grow!",
                                          29, false)}));
    return node("telaTutorial", "TelaTutorial", Json::array({stretch()}), Json::array({card}), false);
  }

  static Json pauseScreen() {
    // Undoes the three calls of the pause button in gameplay(), one for one. If either list
    // changes, the other must follow, or the panel and the paused state would disagree.
    Json resume = Json::array({opCall("pausa", "PauseScript", "DespausarJogo"), opCall("telaPausa", "Panel", "SetAlpha", "0"),
                               opCall("telaPausa", "Panel", "SetInteractable", "false")});
    Json menu = Json::array({opCall("pausa", "PauseScript", "VoltarParaMenu")});
    Json children = Json::array({
        node("", "Fundo", Json::array({stretch(), image("#000000B3")})),
        caption("Titulo", layout({0.5, 0.28}, {0.5, 0.5}, 800, 120), "PAUSADO", "PAUSED", 88),
        button("botaoContinuar", "BotaoContinuar", layout({0.5, 0.52}, {0.5, 0.5}, 440, 100), "#43A047", resume,
               "Continuar", "Resume"),
        button("botaoMenuPausa", "BotaoMenu", layout({0.5, 0.7}, {0.5, 0.5}, 440, 100), "#E53935", menu, "Menu", "Menu"),
    });
    // The node itself stays active, unlike the tutorial and results screens. Alpha 0 and not
    // interactable is the same state that the resume button restores.
    return node("telaPausa", "TelaPausa",
                Json::array({stretch(), {{"type", "Panel"}, {"alpha", 0}, {"interactable", false}}}), children);
  }

  Json results() const {
    // A timed match reports the percentage wrecked, a time attack the time taken. Both put it in
    // txtPontuacaoGameOver, so only the captions around it change.
    const bool timed = profile_.timed;
    Json card = Json::array({
        caption("Titulo", layout({0.5, 0}, {0.5, 0}, 700, 80, 0, 24), timed ? "Fim de jogo!" : "Cidade destruída!",
                timed ? "Game over!" : "City wrecked!", 56),
        caption("Legenda", layout({0.5, 0}, {0.5, 0}, 700, 40, 0, 104), timed ? "Destruição" : "Tempo",
                timed ? "Destruction" : "Time", 28, false),
        node("txtPontuacaoGameOver", "Resultado",
             Json::array({layout({0.5, 0}, {0.5, 0}, 700, 110, 0, 140), text("", 84, "middleCenter", true)})),
    });
    // MatchRig refers to imgFillPontos from GameManagerScript alone, which it adds under this same
    // condition. The rows below have fixed positions, so a time attack just leaves this strip
    // empty.
    if (timed)
      card.push_back(node("", "BarraResultado", Json::array({layout({0.5, 0}, {0.5, 0}, 600, 36, 0, 256), image("#00000080")}),
                          Json::array({node("imgFillPontos", "Preenchimento", Json::array({stretch(4), fill("#FF8F00")}))})));
    card.push_back(node("", "IconeMoeda", Json::array({layout({0.5, 0}, {0.5, 0}, 64, 64, -150, 308), image("#FFFFFF", "coin")})));
    // The pivot's x of 0 makes the box start at -110 and extend to the right, just past the coin,
    // whose right edge is at -150 + 32 = -118.
    card.push_back(node("txtMoedasGameOver", "Moedas",
                        Json::array({layout({0.5, 0}, {0, 0}, 300, 70, -110, 305), text(": 0", 54, "middleLeft", true, "#FFD54F")})));
    card.push_back(node("imgDoubleCoin", "MoedasEmDobro",
                        Json::array({layout({0.5, 0}, {0.5, 0}, 120, 64, 230, 308), image("#FFFFFF", "double_coins")}),
                        Json::array(), false));
    // The panel covers 384 to 534 of the card. The buttons hang from the bottom edge of the
    // 680-high card and begin at 680 - 24 - 96 = 560, which leaves 26 between them.
    card.push_back(experiencePanel());
    // The click calls MudadordeScene on this very button, which receives it through the extra
    // argument; the id in the call must therefore be the button's own. At 350 wide and 190 either
    // side of the centre, the two buttons are 30 apart.
    card.push_back(button("botaoMenuResultado", "BotaoMenu", layout({0.5, 1}, {0.5, 1}, 350, 96, -190, -24), "#1E88E5",
                          Json::array({opCall("botaoMenuResultado", "MudadordeScene", "MudarCena")}), "Menu", "Menu",
                          {{"type", "MudadordeScene"}, {"cena", "Main"}}));
    // A rewarded video pays the match's experience once more. The button
    // starts dead: the rewarded script brings it to life once a video loads.
    Json video = button("botaoVideo", "BotaoVideo", layout({0.5, 1}, {0.5, 1}, 350, 96, 190, -24), "#8E24AA",
                        Json::array({opCall("telaGameOver", "GoogleRewardScript", "ShowAd")}), "Vídeo: +XP", "Video: +XP");
    // button() has no parameter for this, so the flag is set afterwards. The component is found by
    // its type, not its position, and the loop needs the reference to change the node itself and
    // not a copy.
    for (Json& component : video["components"])
      if (component["type"] == "Button") component["interactable"] = false;
    card.push_back(std::move(video));
    Json children = Json::array({
        node("", "Fundo", Json::array({stretch(), image("#000000C0")})),
        node("", "Cartao", Json::array({layout({0.5, 0.5}, {0.5, 0.5}, 780, 680, 0, 0), image("#1E2A44F2", "card")}), card),
    });
    // isTimer is true for a time attack, not for a timed match, the same sense as isTimerGamePlay
    // in MatchRig. The widgets named here are built by experiencePanel().
    Json award = {{"type", "LevelSystemCalculator"}, {"txtXPWon", idRef("txtXPWon")},
                  {"txtLevelAtual", idRef("txtLevelAtual")}, {"txtProxLevel", idRef("txtProxLevel")},
                  {"txtXPBarra", idRef("txtXPBarra")}, {"sliderLevel", idRef("sliderLevel")},
                  {"anim", idRef("seloNivel")}, {"isTimer", !timed}};
    // Desktop and web pick no platform identifier: the scene gives the one the placement keeps.
    Json rewarded = {{"type", "GoogleRewardScript"}, {"btnAd", idRef("botaoVideo")}, {"gotCoinsAudio", "reward"},
                     {"adIDFinal", "whirlwind-rewarded-desktop"}};
    return node("telaGameOver", "TelaGameOver", Json::array({stretch(), award, rewarded}), children, false);
  }

  // The experience the match earned and the level bar it fills.
  static Json experiencePanel() {
    // Badges and bar share a centre line: 52 + 72 / 2 and 73 + 30 / 2 both give 88. With centres
    // at -300 and 300, the badges end 24 short of the 480-wide bar on each side.
    auto badge = [](const std::string& id, const std::string& name, const std::string& textId, double x,
                    const std::string& color) {
      return node(id, name, Json::array({layout({0.5, 0}, {0.5, 0}, 72, 72, x, 52), image(color, "level_badge")}),
                  Json::array({node(textId, "Numero", Json::array({stretch(), text("0", 34, "middleCenter", true)}))}));
    };
    Json current = badge("seloNivel", "NivelAtual", "txtLevelAtual", -300, "#7E57C2");
    // Only the current level's badge is animated; it is the node that LevelSystemCalculator's anim
    // refers to, so the Animator must sit here and not on the number inside.
    current["components"].push_back({{"type", "Animator"}, {"clips", Json::array({Json::array({"LevelUp", "pulseScale", 0.3, 0.6})})}});
    Json next = badge("", "ProximoNivel", "txtProxLevel", 300, "#5E35B1");
    Json bar = node("", "BarraXP", Json::array({layout({0.5, 0}, {0.5, 0}, 480, 30, 0, 73), image("#00000080")}),
                    Json::array({node("sliderLevel", "Preenchimento", Json::array({stretch(3), fill("#AB47BC")}))}));
    // Starts inactive, with LevelSystemCalculator holding the reference to it. It sits 5 below the
    // bar, which ends at 103.
    Json barText = node("txtXPBarra", "TextoBarraXP",
                        Json::array({layout({0.5, 0}, {0.5, 0}, 480, 34, 0, 108), text("", 24)}), Json::array(), false);
    Json won = node("txtXPWon", "XPGanho", Json::array({layout({0.5, 0}, {0.5, 0}, 700, 44, 0, 0), text("", 34, "middleCenter", true, "#CE93D8")}));
    return node("", "Experiencia", Json::array({layout({0.5, 0}, {0.5, 0}, 760, 150, 0, 384)}),
                Json::array({won, current, bar, next, barText}));
  }

  static Json missionPopUps() {
    Json popUps = Json::array();
    // Slots start at y = 140, 246 and 352; cards 96 high leave gaps of 10, and the first clears
    // the pause button, which ends at 124. Each card starts inactive, and its ids are those
    // missionPopUpOwner() lists.
    for (int slot = 0; slot < 3; ++slot) {
      const std::string n = std::to_string(slot);
      popUps.push_back(node("popUpMissao" + n, "PopUpMissao" + n,
                            Json::array({layout({1, 0}, {1, 0}, 520, 96, -28, 140 + 106 * slot), image("#2E7D32E6", "card"),
                                         {{"type", "LeanTweanerPopUp"}}}),
                            Json::array({caption("Titulo", layout({0.5, 0}, {0.5, 0}, 500, 36, 0, 6), "Missão completa!",
                                                 "Mission complete!", 26),
                                         node("txtMissao" + n, "TextoMissao",
                                              Json::array({layout({0.5, 0}, {0.5, 0}, 500, 46, 0, 44), text("", 26)}))}),
                            false));
    }
    return node("", "PopUpsMissao", Json::array({stretch()}), popUps);
  }

  // Held by reference, so the profile must outlive the builder; a temporary passed to the
  // constructor would be gone by the time canvas() reads it.
  const MapProfile& profile_;
};

}  // namespace citygen
