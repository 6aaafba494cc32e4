// The procedural pictures the UI draws, each under its own name ("coin",
// "arrowLeft"). Scene data names the picture of every sprite (its "icons"
// table); the name must be one of these exactly.
// Depends on: core (Math).
#pragma once
#include <optional>
#include <string_view>

#include "platform/core/Math.h"

namespace ww {

enum class IconKind {
  coin, gem, star, lock, chest, play, pause, close, check, gear, music, sound, clock, bolt,
  nuke, heart, tornado, arrowLeft, arrowRight, plus, trophy, home, shop, disc, ring, list, gift,
  drag, grow,
};

constexpr int kIconKindCount = static_cast<int>(IconKind::grow) + 1;

std::optional<IconKind> iconNamed(std::string_view name);  // exact names only
std::string_view iconName(IconKind kind);
// The colour the picture has when the image leaves its tint white.
Color iconNaturalColor(IconKind kind);
// Signed distance to the picture's edge in a square from -1 to 1 (y up),
// negative inside.
float iconDistance(IconKind kind, Vec2 point);

}  // namespace ww
