// Where everything stands on one map: a grid of streets around square
// blocks, each block given a use (homes, mixed, downtown, industry, park,
// city hall, stadium) and filled with the matching catalogue kinds, street
// furniture along every sidewalk, parked and passing cars and buses, road
// works, and the spots the match needs (start crossings, pick-up places,
// decorative props). Deterministic for a profile: one seeded stream.
#pragma once
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "CityRandom.h"
#include "MapProfile.h"
#include "PrefabCatalog.h"

namespace citygen {

// Builds a whole city in its constructor and afterwards just hands out the results. Blocks get
// their uses first, then the ground is laid, the blocks are filled, the sidewalks lined, the
// streets given traffic and the match spots chosen. These steps share one random stream, so
// adding, removing or reordering a single draw changes everything placed after it. Catalogue
// prefabs go through add() into placements_, while barrels and decorative props are kept in
// separate lists that don't count as destructibles.
class CityLayout {
 public:
  static constexpr double kBlock = 36;     // block side, sidewalk included
  static constexpr double kRoad = 10;      // street width, kerb to kerb
  // Distance between neighbouring street centre lines, 36 + 10 = 46, which is also the distance
  // between block centres.
  static constexpr double kPitch = kBlock + kRoad;
  static constexpr double kSidewalk = 3;   // strip along the block edge
  // What is left inside the sidewalks, 36 - 2 * 3 = 30, so block contents keep within 15 of the
  // centre unless they are meant for the sidewalk.
  static constexpr double kLot = kBlock - 2 * kSidewalk;

  // A place on the ground in map coordinates. Yaw is in degrees: 0 faces +z and 90 faces +x.
  struct Spot {
    double x = 0, z = 0, yaw = 0;
  };
  struct GroundPlane {
    std::string name, color, secondaryColor, detail;
    double x = 0, y = 0, z = 0, sizeX = 1, sizeZ = 1;
  };
  // A new use needs a case in both lotColour() and fillBlock(); without the latter its blocks
  // would stay empty inside their sidewalks.
  enum class Use { residential, mixed, downtown, industrial, park, civic, stadium };
  struct Block {
    int i = 0, j = 0;
    Use use = Use::residential;
    double cx = 0, cz = 0;
  };

  explicit CityLayout(const MapProfile& profile) : profile_(profile), random_(profile.seed) {
    // Centres the map on the origin. With 10 columns the first street lies at x = -230 and the
    // last at +230.
    originX_ = -profile.blocksX * kPitch / 2;
    originZ_ = -profile.blocksZ * kPitch / 2;
    // Seeds an empty list per catalogue kind, in catalogue order. add() looks names up here and
    // never creates an entry, so this must come before any placing.
    for (const DestructibleKind& k : PrefabCatalog::kinds()) placements_.push_back({k.prefab, {}});
    assignUses();
    // Needs the final uses, since the lot colour depends on them.
    layGround();
    for (const Block& b : blocks_) fillBlock(b);
    for (const Block& b : blocks_) lineSidewalks(b);
    fillStreets();
    chooseMatchSpots();
  }

  // Per destructible prefab, in catalogue order: where its copies stand.
  const std::vector<std::pair<std::string, std::vector<Spot>>>& placements() const { return placements_; }
  const std::vector<GroundPlane>& planes() const { return planes_; }
  const std::vector<Block>& blocks() const { return blocks_; }
  const std::vector<Spot>& startPoints() const { return startPoints_; }
  const std::vector<Spot>& pickupPlaces() const { return pickupPlaces_; }
  const std::vector<Spot>& barrels() const { return barrels_; }
  const std::vector<Spot>& windmills() const { return windmills_; }
  const std::vector<Spot>& spinningSigns() const { return signs_; }
  const std::vector<Spot>& phoneBillboards() const { return phones_; }
  const std::vector<Spot>& balloons() const { return balloons_; }

  // Counts the catalogue kinds alone; barrels, windmills, signs, billboards and balloons are left
  // out.
  size_t destructibleCount() const {
    size_t n = 0;
    for (auto& [prefab, spots] : placements_) n += spots.size();
    return n;
  }

 private:
  // ---- block uses -------------------------------------------------------------
  void assignUses() {
    const int nx = profile_.blocksX, nz = profile_.blocksZ;
    for (int j = 0; j < nz; ++j)
      for (int i = 0; i < nx; ++i) {
        Block b;
        b.i = i;
        b.j = j;
        // The block starts half a street past its western street and its centre is half a block
        // further, 5 + 18 = 23 from the street line. With 2 columns the centres are at -23 and 23.
        b.cx = originX_ + i * kPitch + kRoad / 2 + kBlock / 2;
        b.cz = originZ_ + j * kPitch + kRoad / 2 + kBlock / 2;
        b.use = useByRing(ringOf(i, j));
        blocks_.push_back(b);
      }
    // blocks_ is filled row by row, so block (i, j) sits at j * nx + i; this picks the middle one.
    // On a 10 by 10 map that is index 55, block (5, 5).
    Block& civic = blocks_[static_cast<size_t>((nz / 2) * nx + nx / 2)];
    civic.use = Use::civic;
    // Industry along the southern edge, parks scattered, stadiums on the outer ring.
    for (Block& b : blocks_) {
      if (b.use == Use::civic) continue;
      // The chances are tried in turn and a success ends the chain, so the number of draws differs
      // between blocks. The 0.6 draw is made for the southern row alone, because the row test
      // comes first.
      if (b.j == 0 && random_.chance(0.6f)) b.use = Use::industrial;
      else if (random_.chance(0.04f)) b.use = Use::industrial;
      else if (random_.chance(0.14f)) b.use = Use::park;
    }
    int placed = 0;
    // Draws blocks until enough qualify: not civic, not already a stadium, and in the outer half
    // of the map. The attempt limit ends the search on maps with too few such blocks, which then
    // get fewer stadiums than the profile asks for.
    for (int attempt = 0; placed < profile_.stadiums && attempt < 10000; ++attempt) {
      Block& b = blocks_[static_cast<size_t>(random_.range(0, static_cast<int>(blocks_.size())))];
      if (b.use == Use::stadium || b.use == Use::civic || ringOf(b.i, b.j) < 0.5) continue;
      b.use = Use::stadium;
      ++placed;
    }
    // Run after the random uses and the stadiums, so a block is converted just when chance has
    // left a use out.
    ensureUse(Use::industrial, 0.0);
    ensureUse(Use::park, 0.3);
    ensureUse(Use::downtown, 0.0);
  }

  // 0 at the centre of the map, 1 at its edge.
  double ringOf(int i, int j) const {
    // Measured from the block's centre and taken as the larger of the two axes, so the rings are
    // square. With 10 columns and rows, block (0, 4) gives |0.05 - 0.5| * 2 = 0.9, and the
    // outermost blocks don't quite reach 1.
    const double dx = (i + 0.5) / profile_.blocksX - 0.5, dz = (j + 0.5) / profile_.blocksZ - 0.5;
    return std::max(std::abs(dx), std::abs(dz)) * 2;
  }

  static Use useByRing(double ring) {
    if (ring < 0.4) return Use::downtown;
    if (ring < 0.72) return Use::mixed;
    return Use::residential;
  }

  // Every map needs each use at least once (missions ask for every kind).
  void ensureUse(Use use, double minRing) {
    for (const Block& b : blocks_)
      if (b.use == use) return;
    for (Block& b : blocks_)
      if (b.use != Use::civic && b.use != Use::stadium && ringOf(b.i, b.j) >= minRing) {
        b.use = use;
        return;
      }
  }

  // Centre lines of the streets: street i runs west of block column i.
  double streetX(int i) const { return originX_ + i * kPitch; }
  double streetZ(int j) const { return originZ_ + j * kPitch; }

  // ---- ground -------------------------------------------------------------------
  void layGround() {
    // Streets run along both outer edges too, so the total is one street wider than the blocks'
    // pitch: 10 columns give 460 + 10 = 470. The base ground reaches 30 further on each side.
    const double width = profile_.blocksX * kPitch + kRoad, depth = profile_.blocksZ * kPitch + kRoad;
    planes_.push_back({"Chao", "#3B3B3B", "", "", 0, 0, 0, width + 60, depth + 60});
    for (int i = 0; i <= profile_.blocksX; ++i)
      planes_.push_back({"RuaNS", "#454545", "#F2F2F2", "stripes", streetX(i), 0.01, 0, kRoad, depth});
    for (int j = 0; j <= profile_.blocksZ; ++j)
      planes_.push_back({"RuaLO", "#454545", "#F2F2F2", "stripes", 0, 0.01, streetZ(j), width, kRoad});
    for (const Block& b : blocks_) {
      // Heights rise by 0.01 from ground to street to sidewalk to lot, so each layer shows above
      // the larger one it lies on instead of sharing its plane.
      planes_.push_back({"Calcada", "#BDBDBD", "", "", b.cx, 0.02, b.cz, kBlock, kBlock});
      planes_.push_back({"Lote", lotColour(b.use), "", "", b.cx, 0.03, b.cz, kLot, kLot});
    }
  }

  static std::string lotColour(Use use) {
    switch (use) {
      case Use::residential: return "#8BC34A";
      case Use::mixed: return "#A5B58A";
      case Use::downtown: return "#9E9E9E";
      case Use::industrial: return "#8D8A7A";
      case Use::park: return "#66BB6A";
      case Use::civic: return "#D7CCC8";
      case Use::stadium: return "#7CB342";
    }
    // Reached just for a value outside the enumerators, since each of them returns above.
    return "#9E9E9E";
  }

  // ---- placing --------------------------------------------------------------------
  void add(const std::string& prefab, double x, double z, double yaw) {
    for (auto& [name, spots] : placements_)
      if (name == prefab) {
        // Brings the yaw into 0 to 360, so callers may pass sums and negative angles down to -360:
        // -90 becomes 270, and 270 + 180 becomes 90.
        spots.push_back({x, z, std::fmod(yaw + 360.0, 360.0)});
        return;
      }
    throw std::out_of_range("no destructible prefab named " + prefab);
  }
  // Takes x and z relative to the block's centre; add() itself takes map coordinates.
  void addIn(const Block& b, const std::string& prefab, double x, double z, double yaw) {
    add(prefab, b.cx + x, b.cz + z, yaw);
  }
  double jitter(double amount) { return random_.uniform(static_cast<float>(-amount), static_cast<float>(amount)); }
  double anyYaw() { return random_.range(0, 24) * 15.0; }
  // A prop near (x, z), turned any way or not at all. The draws are made one by one in
  // a fixed order (yaw, then z, then x): as arguments of one call their order would be
  // the compiler's choice, and the committed maps would differ between compilers.
  void scatter(const Block& b, const std::string& prefab, double x, double z, double spread, bool turned) {
    // An unturned prop makes no yaw draw, so it uses two draws rather than three; changing the
    // flag shifts the rest of the stream.
    const double yaw = turned ? anyYaw() : 0;
    const double dz = jitter(spread);
    const double dx = jitter(spread);
    addIn(b, prefab, x + dx, z + dz, yaw);
  }

  // Facing the nearest street from a point inside a block.
  static double facingOut(double x, double z) {
    // A tie goes to the z side, so a lot at (-10, -10) faces 180 and not 270.
    if (std::abs(z) >= std::abs(x)) return z >= 0 ? 0 : 180;
    return x >= 0 ? 90 : 270;
  }

  // ---- block contents -------------------------------------------------------------
  void fillBlock(const Block& b) {
    switch (b.use) {
      case Use::residential: homes(b); break;
      case Use::mixed: mixed(b); break;
      case Use::downtown: downtown(b); break;
      case Use::industrial: industry(b); break;
      case Use::park: park(b); break;
      case Use::civic: cityHall(b); break;
      case Use::stadium: stadium(b); break;
    }
  }

  void homes(const Block& b) {
    // Splits the lot into 3 by 3 cells of 10. The middle cell has no street to face and becomes
    // the shared backyard.
    const double step = kLot / 3;
    for (int lz = -1; lz <= 1; ++lz)
      for (int lx = -1; lx <= 1; ++lx) {
        const double x = lx * step, z = lz * step;
        if (lx == 0 && lz == 0) {
          backyard(b, x, z);
          continue;
        }
        addIn(b, random_.chance(0.3f) ? "sobrado" : "casa", x, z, facingOut(x, z));
        // Puts plants 4.1 from the cell's centre, just inside its edge. For the cell at (10, 10)
        // the first bush stands at z 5.9, on the inner side, and the optional second one at (5.9,
        // 14.1).
        const double corner = step / 2 - 0.9;
        addIn(b, "moita", x + (random_.chance(0.5f) ? corner : -corner), z + corner * (lz >= 0 ? -1 : 1), 0);
        if (random_.chance(0.5f)) addIn(b, "moita", x - corner, z - corner * (lz >= 0 ? -1 : 1), 0);
        if (random_.chance(0.3f)) addIn(b, "vaso", x + corner, z - corner, 0);
      }
  }

  void backyard(const Block& b, double x, double z) {
    scatter(b, "arvore", x - 2, z + 2, 0.5, true);
    scatter(b, "arvore", x + 2.5, z - 2, 0.5, true);
    for (int n = 0; n < 3; ++n) scatter(b, "moita", x, z, 3.5, false);
    if (random_.chance(0.5f)) scatter(b, "pedra", x, z, 3, true);
  }

  void mixed(const Block& b) {
    // Quarter centres lie 7.5 from the block's centre, so each quarter is 15 across.
    const double half = kLot / 4;
    for (int lz = -1; lz <= 1; lz += 2)
      for (int lx = -1; lx <= 1; lx += 2) {
        const double x = lx * half, z = lz * half;
        // One draw decides the quarter: 45% a building, 40% a pair of houses, 15% a small square.
        const float pick = random_.unit();
        if (pick < 0.45f) {
          addIn(b, random_.chance(0.5f) ? "predio" : "predioMedio", x, z, facingOut(x, z));
        } else if (pick < 0.85f) {
          const double yaw = facingOut(x, z);
          // The two houses stand side by side along the street they face, 7.2 apart, so the pair
          // is spread across the facing direction.
          const bool alongX = yaw == 0 || yaw == 180;
          addIn(b, "casa", x + (alongX ? -3.6 : 0), z + (alongX ? 0 : -3.6), yaw);
          addIn(b, "casa", x + (alongX ? 3.6 : 0), z + (alongX ? 0 : 3.6), yaw);
        } else {
          smallSquare(b, x, z);
        }
      }
    // A row down the middle strip between the quarters, at z -9, -3, 3 and 9, each shifted up to 1
    // sideways.
    for (int n = 0; n < 4; ++n) addIn(b, "vaso", jitter(1.0), (n - 1.5) * 6, 0);
  }

  void smallSquare(const Block& b, double x, double z) {
    addIn(b, "arvore", x - 4, z - 4, anyYaw());
    addIn(b, "arvore", x + 4, z + 4, anyYaw());
    addIn(b, "banco", x - 3, z + 3.5, 0);
    addIn(b, "banco", x + 3, z - 3.5, 180);
    for (int n = 0; n < 4; ++n) scatter(b, "moita", x, z, 5, false);
    addIn(b, "lixo", x + 5.5, z - 5.5, 0);
  }

  void downtown(const Block& b) {
    static const char* towers[] = {"aranhaceu", "aranhaceuAlto", "predioAlto", "predioMedio"};
    const double half = kLot / 4;
    for (int lz = -1; lz <= 1; lz += 2)
      for (int lx = -1; lx <= 1; lx += 2) {
        const double x = lx * half, z = lz * half;
        // The draw is used directly as an index, so its upper bound has to match the number of
        // names in towers.
        addIn(b, towers[random_.range(0, 4)], x, z, facingOut(x, z));
      }
    // Corner plazas on the sidewalk, clear of the poles.
    const double corner = kBlock / 2 - 2.4;
    for (int n = 0; n < 4; ++n) {
      // The low bit of n picks the x side and the next one the z side, which visits all four
      // corners. The vases stand at x 15.6 and z 17 either way, outside the 15 of the lot.
      const double sx = n % 2 ? 1 : -1, sz = n / 2 ? 1 : -1;
      addIn(b, "vaso", sx * corner, sz * (kBlock / 2 - 1.0), 0);
    }
  }

  void industry(const Block& b) {
    const double yaw = random_.chance(0.5f) ? 0 : 180;  // drawn first, as the committed maps were
    addIn(b, "industria", jitter(1.5), 7.4, yaw);
    // The building takes the +z half, so both yard variants fill the -z half: a 3 by 4 grid with
    // cones, or a loose car park with gaps. Barrels go to their own list in map coordinates, hence
    // the added block centre.
    if (random_.chance(0.6f)) {
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) addIn(b, "gasolina", -7.5 + c * 3.2, -3 - r * 3.4, 0);
      for (int n = 0; n < 5; ++n) addIn(b, "cone", 6 + n * 1.5, -4, 0);
      barrels_.push_back({b.cx + 9, b.cz - 10, 0});
      barrels_.push_back({b.cx + 11, b.cz - 12, 0});
    } else {
      for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c)
          if (random_.chance(0.8f)) addIn(b, "carro", -10 + c * 3.4, -4.5 - r * 6.5, 0);
      for (int c = 0; c < 4; ++c) addIn(b, "gasolina", 10 + (c % 2) * 2.6, -4 - (c / 2) * 2.6, 0);
      barrels_.push_back({b.cx + 11, b.cz - 12, 0});
    }
    addIn(b, "lixo", -13.5, 0.5, 0);
    addIn(b, "lixo", 13.5, 0.5, 0);
  }

  void park(const Block& b) {
    addIn(b, "fonte", 0, 0, 0);
    addIn(b, "banco", 0, 4.6, 180);
    addIn(b, "banco", 0, -4.6, 0);
    addIn(b, "banco", 4.6, 0, 270);
    addIn(b, "banco", -4.6, 0, 90);
    for (int n = 0; n < 4; ++n) addIn(b, "vaso", (n % 2 ? 3.6 : -3.6), (n / 2 ? 3.6 : -3.6), 0);
    for (int gz = 0; gz < 6; ++gz)
      for (int gx = 0; gx < 6; ++gx) {
        const double x = -12.5 + gx * 5, z = -12.5 + gz * 5;
        // Keeps the four innermost grid points free for the fountain and its benches.
        if (std::abs(x) < 7 && std::abs(z) < 7) continue;
        // Skips (7.5, -7.5) and (-7.5, 7.5), the points where the windmill or balloon below is
        // put. If those offsets move, this test has to move with them.
        if (std::abs(std::abs(x) - 7.5) < 0.1 && std::abs(x + z) < 0.1) continue;  // kept for a prop
        // Half of the remaining 30 points get a tree, 30% a bush, 12% a stone, and the last 8%
        // stay empty.
        const float pick = random_.unit();
        if (pick < 0.5f) scatter(b, "arvore", x, z, 1, true);
        else if (pick < 0.8f) scatter(b, "moita", x, z, 1.5, false);
        else if (pick < 0.92f) scatter(b, "pedra", x, z, 1.5, true);
      }
    addIn(b, "lixo", 6.5, 6.5, 0);
    addIn(b, "lixo", -6.5, -6.5, 0);
    // The first three parks in block order get a windmill. Later ones get a balloon while fewer
    // than six exist, counting those already added by the city hall and by stadiums filled
    // earlier.
    if (windmills_.size() < 3) windmills_.push_back({b.cx + 7.5, b.cz - 7.5, 45});
    else if (balloons_.size() < 6) balloons_.push_back({b.cx - 7.5, b.cz + 7.5, 0});
  }

  void cityHall(const Block& b) {
    addIn(b, "prefeitura", 0, 5.5, 180);
    addIn(b, "fonte", 0, -9, 0);
    addIn(b, "banco", -5, -9, 90);
    addIn(b, "banco", 5, -9, 270);
    for (int n = -1; n <= 1; n += 2) {
      addIn(b, "vaso", n * 9, -4.5, 0);
      addIn(b, "vaso", n * 9, -13.5, 0);
      addIn(b, "arvore", n * 12.5, -12.5, anyYaw());
      addIn(b, "moita", n * 12.5, -6, 0);
    }
    // phones_ is filled nowhere else, and assignUses() makes a single civic block, so a map gets
    // one billboard.
    phones_.push_back({b.cx + 13, b.cz - 3, 0});
    balloons_.push_back({b.cx - 13, b.cz - 2, 0});
  }

  void stadium(const Block& b) {
    addIn(b, "estadio", 0, 0, 0);
    for (int n = 0; n < 4; ++n) {
      const double sx = n % 2 ? 1 : -1, sz = n / 2 ? 1 : -1;
      // Three cones cut each corner diagonally: (12.5, 14.5), (13.4, 13.6) and (14.3, 12.7),
      // mirrored by the signs.
      for (int c = 0; c < 3; ++c) addIn(b, "cone", sx * (12.5 + c * 0.9), sz * (14.5 - c * 0.9), 0);
    }
    balloons_.push_back({b.cx + 16, b.cz + 16, 0});
    balloons_.push_back({b.cx - 16, b.cz - 16, 0});
  }

  // ---- sidewalks ------------------------------------------------------------------
  // Each side of a block, walked from one corner to the next: poles at a
  // steady pitch, then hydrants, bins, vases, benches and bus stops in the
  // gaps. `out` points from the block into the street.
  void lineSidewalks(const Block& b) {
    struct Side {
      double ox, oz, dx, dz, outX, outZ;
    };
    const double h = kBlock / 2;
    // Each row holds a starting corner, the walking direction and the outward direction. The first
    // starts at (-18, 18), walks towards +x and has its street on the +z side.
    const Side sides[] = {{-h, h, 1, 0, 0, 1}, {h, -h, -1, 0, 0, -1}, {h, h, 0, -1, 1, 0}, {-h, -h, 0, 1, -1, 0}};
    for (const Side& s : sides) lineSide(b, s.ox, s.oz, s.dx, s.dz, s.outX, s.outZ);
  }

  void lineSide(const Block& b, double ox, double oz, double dx, double dz, double outX, double outZ) {
    std::vector<double> used;
    // Turns a distance along the side into map coordinates. A positive inset moves into the block
    // and a negative one out into the street.
    auto at = [&](double t, double inset) {
      return std::pair<double, double>{b.cx + ox + dx * t - outX * inset, b.cz + oz + dz * t - outZ * inset};
    };
    auto free = [&](double t, double gap) {
      for (double u : used)
        if (std::abs(u - t) < gap) return false;
      return true;
    };
    const double alongYaw = std::atan2(dx, dz) * 180.0 / 3.14159265358979;
    const double facingStreet = std::atan2(outX, outZ) * 180.0 / 3.14159265358979;
    // Poles stand at 4, 16 and 28 and are recorded unchecked, so they must come first for the
    // random pieces to avoid them.
    for (double t = 4; t < kBlock - 2; t += 12) {
      auto [x, z] = at(t, 0.6);
      add("poste", x, z, 0);
      used.push_back(t);
    }
    // Tries up to 12 random distances and returns the one used, or -1 if none was free. The list
    // keeps positions but not gaps, so the calls below go from the smallest gap to the largest;
    // that way any two pieces are as far apart as the larger of their gaps asks.
    auto place = [&](const std::string& prefab, double inset, double gap, double yaw) -> double {
      for (int attempt = 0; attempt < 12; ++attempt) {
        const double t = random_.uniform(3.0f, static_cast<float>(kBlock - 3));
        if (!free(t, gap)) continue;
        used.push_back(t);
        auto [x, z] = at(t, inset);
        add(prefab, x, z, yaw);
        return t;
      }
      return -1;
    };
    if (random_.chance(0.7f)) place("hidrante", 0.6, 1.5, 0);
    place("lixo", 0.7, 1.5, 0);
    if (random_.chance(0.6f)) place("vaso", 2.2, 1.5, 0);
    if (random_.chance(0.4f)) place("banco", 2.1, 2.5, facingStreet);
    // Negative means no stop. Real distances start at 3, so the sign alone tells them apart.
    double busAt = -1;
    if (b.use != Use::stadium && random_.chance(0.2f)) busAt = place("ponto", 1.5, 3.5, facingStreet);
    // The kerb lane of the street in front: parked cars, and a bus at a stop.
    const double kerb = -1.8;
    if (busAt >= 0 && random_.chance(0.75f)) {
      // Keeps the bus at least 6 from the block's corners, away from the crossings: a stop at 3.5
      // still gets its bus at 6.
      auto [x, z] = at(std::clamp(busAt, 6.0, kBlock - 6.0), kerb);
      add("busao", x, z, alongYaw);
    }
    for (double t = 3.5; t < kBlock - 2; t += 6) {
      // The space around a stop stays clear of parked cars even when no bus was drawn for it.
      // Skipped slots make no draws.
      if (busAt >= 0 && std::abs(t - busAt) < 8) continue;
      if (!random_.chance(profile_.parkedCarChance)) continue;
      auto [x, z] = at(t + jitter(0.4), kerb);
      add("carro", x, z, alongYaw + (random_.chance(0.1f) ? 180 : 0));
    }
  }

  // ---- streets ----------------------------------------------------------------------
  // Traffic in the two middle lanes of every stretch between crossings, and
  // now and then a line of cones around road works.
  void fillStreets() {
    for (int i = 0; i <= profile_.blocksX; ++i)
      for (int j = 0; j < profile_.blocksZ; ++j) {
        // Starts half a street past the crossing's centre, so a stretch covers exactly the 36
        // between two crossings.
        stretch(streetX(i), streetZ(j) + kRoad / 2, 0, 1);
      }
    for (int j = 0; j <= profile_.blocksZ; ++j)
      for (int i = 0; i < profile_.blocksX; ++i) {
        stretch(streetX(i) + kRoad / 2, streetZ(j), 1, 0);
      }
  }

  void stretch(double x0, double z0, double dx, double dz) {
    const double yaw = std::atan2(dx, dz) * 180.0 / 3.14159265358979;
    // The upper bound is exclusive, as in the index draws above, so this gives zero to two
    // vehicles.
    const int cars = random_.range(0, 3);
    for (int n = 0; n < cars; ++n) {
      const double t = random_.uniform(4.0f, static_cast<float>(kBlock - 4));
      const double lane = random_.chance(0.5f) ? 1.3 : -1.3;
      // The lane offset is at right angles to the street, and vehicles on the positive side are
      // turned round, so the two lanes run in opposite directions.
      add(random_.chance(0.08f) ? "busao" : "carro", x0 + dx * t + dz * lane, z0 + dz * t - dx * lane,
          yaw + (lane > 0 ? 180 : 0));
    }
    if (!random_.chance(0.22f)) return;
    // The start is limited so that the row ends before the next crossing: seven cones from 22
    // reach 22 + 6 * 1.6 = 31.6, within the stretch of 36.
    const double t0 = random_.uniform(6.0f, static_cast<float>(kBlock - 14));
    const double lane = random_.chance(0.5f) ? 0.4 : -0.4;
    const int cones = random_.range(4, 8);
    for (int n = 0; n < cones; ++n) {
      const double t = t0 + n * 1.6;
      add("cone", x0 + dx * t + dz * lane, z0 + dz * t - dx * lane, 0);
    }
  }

  // ---- match spots --------------------------------------------------------------------

  void chooseMatchSpots() {
    // Street i borders block column i on the west and i + 1 on the east, so these four crossings
    // are the corners of the city hall block.
    const int mx = profile_.blocksX / 2, mz = profile_.blocksZ / 2;
    const int crossings[4][2] = {{mx, mz}, {mx + 1, mz}, {mx, mz + 1}, {mx + 1, mz + 1}};
    for (auto& c : crossings) startPoints_.push_back({streetX(c[0]), streetZ(c[1]), 0});
    // Pick-up places: midway along streets, spread over the map.
    const int wanted = std::max(6, profile_.blocksX * profile_.blocksZ / 8);
    for (int attempt = 0; static_cast<int>(pickupPlaces_.size()) < wanted && attempt < 1000; ++attempt) {
      const bool northSouth = random_.chance(0.5f);
      // There is one more street than blocks across the map, so the extra index goes to whichever
      // axis counts streets; the other counts the stretches between crossings.
      const int i = random_.range(0, profile_.blocksX + (northSouth ? 1 : 0));
      const int j = random_.range(0, profile_.blocksZ + (northSouth ? 0 : 1));
      const Spot s = northSouth ? Spot{streetX(i), streetZ(j) + kPitch / 2, 0} : Spot{streetX(i) + kPitch / 2, streetZ(j), 0};
      bool taken = false;
      // Different midpoints are at least 23 apart on some axis, so a tolerance of 1 catches just
      // repeats of the same stretch.
      for (const Spot& p : pickupPlaces_) taken = taken || (std::abs(p.x - s.x) < 1 && std::abs(p.z - s.z) < 1);
      if (!taken) pickupPlaces_.push_back(s);
    }
    // Spinning signs on two downtown corners.
    for (const Block& b : blocks_) {
      if (b.use != Use::downtown || signs_.size() >= 2) continue;
      signs_.push_back({b.cx - kBlock / 2 + 1.2, b.cz - kBlock / 2 + 1.2, 0});
    }
    // Has to run after the blocks are filled, since industry() adds barrels too. The extra three
    // stand 6.5 from the street lines, which is 1.5 in from the block's corner, along the
    // southernmost street.
    if (barrels_.size() < 3)
      for (int n = 0; n < 3; ++n) barrels_.push_back({streetX(n) + 6.5, streetZ(0) + 6.5, 0});
  }

  MapProfile profile_;
  // Advanced by each draw, so helpers that use it can't be const and the order of calls is part of
  // the result.
  CityRandom random_;
  double originX_ = 0, originZ_ = 0;
  // In row order, j outside and i inside; the fill order, and so the committed maps, depend on it.
  std::vector<Block> blocks_;
  std::vector<std::pair<std::string, std::vector<Spot>>> placements_;
  std::vector<GroundPlane> planes_;
  std::vector<Spot> startPoints_, pickupPlaces_, barrels_, windmills_, signs_, phones_, balloons_;
};

}  // namespace citygen
