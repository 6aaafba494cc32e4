// The catalogue of wreckable kinds and the prefab each becomes. Sizes rise
// from street clutter a fresh tornado can take (0.5) through cars, houses,
// buildings and towers to the stadium near the size cap of 12; the growth
// each gives is tuned so a good run wrecks most of a timed map and every
// map can be cleared (GrowthCheck proves the order works).
#pragma once
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "DestructibleKind.h"
#include "ParticleRecipes.h"

namespace citygen {

// Builds a fixed table of wreckable kinds once and turns an entry into the scene data for its
// prefab. Each row goes through make, and the large ones also through tall, before kinds() and
// kind() hand out references to the shared table. prefab() then assembles the trigger box, the
// body mesh, the decorative parts and the effect children, and the destructible component points
// at those children by id. An effect's id therefore has to match in the helper that creates it and
// in the list that names it.
class PrefabCatalog {
 public:
  // The table is a function-local static, built on the first call and kept until the program ends,
  // so references into it stay valid and callers may hold them.
  static const std::vector<DestructibleKind>& kinds() {
    static const std::vector<DestructibleKind> all = build();
    return all;
  }

  // A linear search that returns the first match, so a second row with the same prefab name could
  // never be reached. An unknown name throws instead of giving back a default kind. Search by
  // prefab, not idObjeto: casa and sobrado both carry the id casa.
  static const DestructibleKind& kind(const std::string& prefab) {
    for (const DestructibleKind& k : kinds())
      if (k.prefab == prefab) return k;
    throw std::out_of_range("no destructible prefab named " + prefab);
  }

  // The prefab definition: trigger box, mesh, the destructible component and
  // its effect children (inactive until the object is wrecked).
  static Json prefab(const DestructibleKind& k) {
    // The longest side of the trigger box drives the dust, wreckage and smoke. A carro of 1.8 x
    // 1.5 x 4.0 has extent 4, which gives 6 + 4 * 3 = 18 dust particles and 4 + 4 * 1.5 = 10
    // pieces.
    const double extent = std::max({k.size.x, k.size.y, k.size.z});
    Json destructible = {{"type", "ObjetoDestruivel"},
                         {"idObjeto", k.idObjeto},
                         {"tamanhoNecessarioParaDestruir", num(k.threshold)},
                         {"tamanhoPlayerGanha", num(k.gain)},
                         {"audioEffect", k.clip},
                         {"mesh", idRef(k.prefab, "MeshRenderer")},
                         {"bxCollider", idRef(k.prefab, "BoxCollider")}};
    Json children = Json::array();
    Json removed = Json::array();
    // Only the decorative parts go into the removed list; the effect children are added to
    // children afterwards and stay out of it. A part's name doubles as its id, so names must
    // differ within a kind, as chamine and chamine2 do, and must not reuse poeira, desabamento or
    // escombros.
    for (const DestructibleKind::Part& part : k.parts) {
      children.push_back(partObject(part, k.fadeable));
      removed.push_back(idRef(part.name));
    }
    // Kinds without parts, such as cone, leave the key out instead of writing an empty array.
    if (!removed.empty()) destructible["filhosParaDestruir"] = removed;
    children.push_back({{"id", "poeira"}, {"name", "Poeira"}, {"active", false},
                        {"position", vec3(0, k.size.y * 0.4, 0)},
                        {"components", Json::array({ParticleRecipes::dust(k.dustColor, extent),
                                                    ParticleRecipes::wreckage(k.color, pieceColor(k), k.dustColor, extent),
                                                    impact(k)})}});
    // Written as an array even for a single entry, because a fadeable kind appends its collapse to
    // it just below.
    destructible["explosoesParaSeremDestruidas"] = Json::array({idRef("poeira")});
    if (k.fadeable) {
      children.push_back(collapse(k));
      destructible["explosoesParaSeremDestruidas"].push_back(idRef("desabamento"));
    }
    // Rubble goes in its own list, apart from the explosion effects, so it is not named among the
    // effects that get destroyed.
    if (k.leavesRubble) {
      children.push_back(rubble(k, extent));
      destructible["efeitosQueFicam"] = Json::array({idRef("escombros")});
    }

    Json mesh = {{"type", "MeshRenderer"}, {"mesh", k.mesh}, {"color", k.color}};
    if (!k.secondaryColor.empty()) mesh["secondaryColor"] = k.secondaryColor;
    if (!k.detail.empty()) mesh["detail"] = k.detail;
    if (k.fadeable) mesh["fadeable"] = true;
    // Raises the mesh by half its height so that it stands on the ground: a carro body 0.9 high is
    // centred at 0.45 and ends at 0.9, where its cabine (centre 1.2, height 0.6) begins.
    mesh["meshOffset"] = vec3(0, k.meshScale.y / 2, 0);
    mesh["meshScale"] = vec3(k.meshScale);

    // The trigger uses size, not meshScale, so it can also cover parts above the body. For casa
    // the walls are 3.2 high and the roof adds 1.8, which gives the 5.0 in its size.
    Json collider = {{"type", "BoxCollider"}, {"isTrigger", true}, {"center", vec3(0, k.size.y / 2, 0)},
                     {"size", vec3(k.size)}};
    return {{"id", k.prefab}, {"name", displayName(k.prefab)},
            {"components", Json::array({collider, mesh, destructible})}, {"children", children}};
  }

 private:
  // Takes the string by value and raises only a first letter from a to z, so predioMedio becomes
  // PredioMedio. An empty name or another first character comes back unchanged.
  static std::string displayName(std::string prefab) {
    if (!prefab.empty() && prefab[0] >= 'a' && prefab[0] <= 'z') prefab[0] = static_cast<char>(prefab[0] - 'a' + 'A');
    return prefab;
  }

  // The offset is the part's centre measured from the prefab's origin at ground level, with no
  // half-height added as there is for the body. The fadeable flag is copied from the kind so that
  // the parts match the body they sit on.
  static Json partObject(const DestructibleKind::Part& part, bool fadeable) {
    Json mesh = {{"type", "MeshRenderer"}, {"mesh", part.mesh}, {"color", part.color}};
    if (!part.detail.empty()) mesh["detail"] = part.detail;
    if (fadeable) mesh["fadeable"] = true;
    mesh["meshScale"] = vec3(part.scale);
    return {{"id", part.name}, {"name", displayName(part.name)}, {"position", vec3(part.offset)},
            {"components", Json::array({mesh})}};
  }

  // The second colour of a kind's pieces: its stripes, else its first part.
  static std::string pieceColor(const DestructibleKind& k) {
    if (!k.secondaryColor.empty()) return k.secondaryColor;
    return k.parts.empty() ? std::string() : k.parts.front().color;
  }

  // The jolt of the wreck, by the size the tornado needed for it: a nudge
  // for street clutter up to a heavy shake for the stadium; buildings and
  // up vibrate the device.
  static Json impact(const DestructibleKind& k) {
    // Both values grow linearly with the threshold. A cone at 0.5 gives strength 0.075 and
    // duration 0.27; the estadio at 11.5 gives 0.845 and 0.71.
    return {{"type", "ImpactShake"}, {"strength", num(0.04 + k.threshold * 0.07)},
            {"duration", num(0.25 + k.threshold * 0.04)}, {"vibrate", k.threshold >= kBuzzFromThreshold}};
  }
  // The comparison includes the limit itself, so predio at exactly 5.0 vibrates while sobrado at
  // 4.0 does not.
  static constexpr float kBuzzFromThreshold = 5.0f;

  // A tall thing does not blink out: a copy of its body sinks into the
  // ground, leaning, inside a cloud of dust, for as long as its effects run.
  static Json collapse(const DestructibleKind& k) {
    // Repeats the look of the main mesh in prefab(), offset and scale included, so a change to one
    // needs the same change in the other or the body will visibly switch when the collapse starts.
    // The parts are not copied.
    Json body = {{"type", "MeshRenderer"}, {"mesh", k.mesh}, {"color", k.color}, {"castsShadows", false}};
    if (!k.secondaryColor.empty()) body["secondaryColor"] = k.secondaryColor;
    if (!k.detail.empty()) body["detail"] = k.detail;
    body["fadeable"] = true;
    body["meshOffset"] = vec3(0, k.meshScale.y / 2, 0);
    body["meshScale"] = vec3(k.meshScale);
    // Sinking 5% further than the body's height takes its top below ground: 14.7 for the 14 high
    // predio. The 1.4 duration equals that of collapseDust(), so dust is emitted for as long as
    // the body sinks.
    Json fall = {{"type", "Collapse"}, {"depth", num(k.meshScale.y * 1.05)}, {"duration", 1.4},
                 {"lean", 5}};
    // Uses the wider ground side and ignores height, unlike extent. An 11 x 11 predio gives a
    // burst of 20 + 22 = 42, however tall it is.
    const double footprint = std::max(k.size.x, k.size.z);
    Json cloud = {{"name", "Nuvem"}, {"position", vec3(0, 0.5, 0)}, {"rotation", vec3(-90, 0, 0)},
                  {"components", Json::array({ParticleRecipes::collapseDust(k.dustColor, footprint)})}};
    Json sinking = {{"name", "Corpo"}, {"components", Json::array({body, fall})}};
    return {{"id", "desabamento"}, {"name", "Desabamento"}, {"active", false},
            {"children", Json::array({sinking, cloud})}};
  }

  static Json rubble(const DestructibleKind& k, double extent) {
    // A flat slab 0.3 high, lifted by half of that to rest on the ground, and covering 80% of each
    // side: 2.08 x 8.8 for the busao.
    Json pile = {{"type", "MeshRenderer"}, {"mesh", "box"}, {"color", "#4E4A45"},
                 {"meshOffset", vec3(0, 0.15, 0)}, {"meshScale", vec3(k.size.x * 0.8, 0.3, k.size.z * 0.8)}};
    return {{"id", "escombros"}, {"name", "Escombros"}, {"active", false},
            {"components", Json::array({pile, ParticleRecipes::smoke(extent)})}};
  }

  using Part = DestructibleKind::Part;

  // Fills only the fields that every row needs. Detail, second colour, dust colour, fading and
  // rubble keep their defaults until tall() or the lines after the row set them.
  static DestructibleKind make(std::string prefab, std::string id, float threshold, float gain, std::string clip,
                               V3 size, std::string mesh, std::string color, V3 meshScale,
                               std::vector<Part> parts = {}) {
    DestructibleKind k;
    k.prefab = std::move(prefab);
    k.idObjeto = std::move(id);
    k.threshold = threshold;
    k.gain = gain;
    k.clip = std::move(clip);
    k.size = size;
    k.mesh = std::move(mesh);
    k.color = std::move(color);
    k.meshScale = meshScale;
    k.parts = std::move(parts);
    return k;
  }

  // Rows run in rising threshold order. The k.back() lines change the row pushed just before them,
  // so a new row must not be inserted between a push and its adjustments.
  static std::vector<DestructibleKind> build() {
    std::vector<DestructibleKind> k;
    // Street clutter a fresh tornado (scale 0.5) can already take.
    k.push_back(make("cone", "cone", 0.5f, 0.45f, "crash_small", {0.5, 0.75, 0.5}, "cone", "#FF6A13", {0.5, 0.75, 0.5}));
    k.push_back(make("lixo", "lixo", 0.5f, 0.45f, "crash_small", {0.6, 1.0, 0.6}, "cylinder", "#2E7D32", {0.6, 1.0, 0.6}));
    k.push_back(make("vaso", "vaso", 0.5f, 0.45f, "glass", {0.9, 1.3, 0.9}, "cylinder", "#B5562F", {0.8, 0.7, 0.8},
                     {Part{"planta", "sphere", "#4CAF50", {0, 1.0, 0}, {0.9, 0.7, 0.9}, ""}}));
    k.push_back(make("moita", "moita", 0.5f, 0.45f, "crash_wood", {1.4, 1.0, 1.4}, "sphere", "#3F8F3A", {1.4, 1.0, 1.4}));
    k.push_back(make("hidrante", "hidrante", 0.5f, 0.45f, "crash_small", {0.45, 0.9, 0.45}, "cylinder", "#D32F2F",
                     {0.45, 0.8, 0.45}, {Part{"tampa", "sphere", "#B71C1C", {0, 0.85, 0}, {0.4, 0.25, 0.4}, ""}}));
    k.push_back(make("pedra", "pedra", 0.8f, 0.5f, "crash_small", {1.3, 0.9, 1.1}, "sphere", "#8D8D8D", {1.3, 0.9, 1.1}));
    // Street furniture and cars.
    k.push_back(make("banco", "banco", 1.0f, 0.55f, "crash_wood", {1.8, 0.9, 0.6}, "box", "#8D5A2B", {1.8, 0.5, 0.6}));
    k.push_back(make("carro", "carro", 1.2f, 0.6f, "glass", {1.8, 1.5, 4.0}, "box", "#C62828", {1.8, 0.9, 4.0},
                     {Part{"cabine", "box", "#90CAF9", {0, 1.2, -0.2}, {1.6, 0.6, 2.0}, "windows"}}));
    k.push_back(make("arvore", "arvore", 1.3f, 0.6f, "crash_wood", {2.6, 6.0, 2.6}, "cylinder", "#6D4C41",
                     {0.45, 2.4, 0.45}, {Part{"copa", "cone", "#2E7D32", {0, 4.1, 0}, {2.6, 3.8, 2.6}, ""}}));
    k.push_back(make("poste", "poste", 1.5f, 0.6f, "crash_small", {0.5, 6.8, 0.5}, "cylinder", "#78909C",
                     {0.25, 6.5, 0.25}, {Part{"lampada", "sphere", "#FFF59D", {0, 6.6, 0}, {0.6, 0.4, 0.6}, ""}}));
    k.push_back(make("gasolina", "gasolina", 1.8f, 0.55f, "crash_big", {1.6, 2.2, 1.6}, "cylinder", "#ECEFF1",
                     {1.6, 2.2, 1.6}));
    k.back().secondaryColor = "#E53935";
    k.back().detail = "stripes";
    k.push_back(make("ponto", "ponto", 2.0f, 0.6f, "glass", {3.8, 2.8, 1.7}, "box", "#B3E5FC", {3.5, 2.4, 0.15},
                     {Part{"cobertura", "box", "#455A64", {0, 2.6, 0.7}, {3.8, 0.2, 1.7}, ""}}));
    k.push_back(make("busao", "busao", 2.5f, 0.8f, "crash_big", {2.6, 3.2, 11.0}, "box", "#FBC02D", {2.6, 3.2, 11.0}));
    k.back().detail = "windows";
    k.back().leavesRubble = true;
    k.push_back(make("fonte", "fonte", 3.0f, 1.0f, "glass", {5.0, 2.8, 5.0}, "cylinder", "#BDBDBD", {5.0, 0.9, 5.0},
                     {Part{"agua", "cylinder", "#4FC3F7", {0, 0.95, 0}, {4.4, 0.1, 4.4}, ""},
                      Part{"jato", "cylinder", "#B3E5FC", {0, 1.8, 0}, {0.4, 2.0, 0.4}, ""}}));
    k.back().dustColor = "#B3E5FC";
    // Homes.
    k.push_back(make("casa", "casa", 3.2f, 1.2f, "crash_wood", {7.0, 5.0, 7.0}, "box", "#FFE0B2", {7.0, 3.2, 7.0},
                     {Part{"telhado", "roofPrism", "#C0392B", {0, 4.1, 0}, {7.6, 1.8, 7.6}, ""}}));
    k.back().detail = "windows";
    k.back().leavesRubble = true;
    k.push_back(make("sobrado", "casa", 4.0f, 1.5f, "crash_wood", {8.0, 7.7, 9.0}, "box", "#D7CCC8", {8.0, 5.5, 9.0},
                     {Part{"telhado", "roofPrism", "#8E3B2E", {0, 6.6, 0}, {8.6, 2.2, 9.6}, ""}}));
    k.back().detail = "windows";
    k.back().leavesRubble = true;
    // Buildings and towers.
    k.push_back(tall(make("predio", "predio", 5.0f, 2.0f, "crash_big", {11, 14, 11}, "box", "#90A4AE", {11, 14, 11})));
    k.push_back(tall(make("predioMedio", "predio", 6.0f, 2.4f, "crash_big", {12, 20, 12}, "box", "#A1887F",
                          {12, 20, 12})));
    k.push_back(tall(make("predioAlto", "predio", 7.0f, 2.8f, "glass", {13, 27.5, 13}, "box", "#B0BEC5", {13, 26, 13},
                          {Part{"caixaDagua", "cylinder", "#607D8B", {0, 26.75, 0}, {3, 1.5, 3}, ""}})));
    // The parts stand on the roof at 9: the first chimney is 8 high and centred at 13, the second
    // 6 high and centred at 12.
    k.push_back(tall(make("industria", "industria", 8.0f, 3.0f, "crash_big", {22, 9, 15}, "box", "#8D6E63",
                          {22, 9, 15},
                          {Part{"chamine", "cylinder", "#5D4037", {6, 13, 3}, {1.6, 8, 1.6}, ""},
                           Part{"chamine2", "cylinder", "#5D4037", {8.5, 12, 3}, {1.4, 6, 1.4}, ""}})));
    // Has to come after tall(), which has already filled in windows as the detail.
    k.back().detail = "stripes";
    k.back().secondaryColor = "#FFB300";
    k.push_back(tall(make("aranhaceu", "aranhaceu", 8.5f, 3.5f, "glass", {13, 46, 13}, "box", "#4FA3D1", {13, 46, 13},
                          {Part{"antena", "cylinder", "#CFD8DC", {0, 50, 0}, {0.4, 8, 0.4}, ""}})));
    k.push_back(tall(make("aranhaceuAlto", "aranhaceu", 9.5f, 4.0f, "glass", {13, 62, 13}, "box", "#37474F",
                          {13, 62, 13},
                          {Part{"antena", "cylinder", "#CFD8DC", {0, 67, 0}, {0.5, 10, 0.5}, ""}})));
    k.push_back(tall(make("prefeitura", "prefeitura", 10.0f, 5.0f, "crash_big", {24, 16, 16}, "box", "#F5F0E1",
                          {24, 12, 16},
                          {Part{"cupula", "sphere", "#C9A227", {0, 13, 0}, {8, 8, 8}, ""},
                           Part{"mastro", "cylinder", "#ECEFF1", {0, 19, 0}, {0.2, 6, 0.2}, ""}})));
    k.push_back(tall(make("estadio", "estadio", 11.5f, 8.0f, "crash_big", {32, 12, 32}, "cylinder", "#9E9E9E",
                          {32, 12, 32},
                          {Part{"gramado", "cylinder", "#43A047", {0, 12.1, 0}, {25, 0.2, 25}, "stripes"}})));
    k.back().secondaryColor = "#1565C0";
    return k;
  }

  // Works on a copy and returns it. A detail already set is kept, but the dust colour is
  // overwritten, so a special one must be assigned after this call. Setting fadeable is what gives
  // the kind its collapse child in prefab().
  static DestructibleKind tall(DestructibleKind k) {
    if (k.detail.empty()) k.detail = "windows";
    k.fadeable = true;
    k.leavesRubble = true;
    k.dustColor = "#9E9E9E";
    return k;
  }
};

}  // namespace citygen
