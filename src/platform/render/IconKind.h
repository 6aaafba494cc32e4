// The procedural pictures the UI draws for sprite names. A name is split
// into words ("btnPlay", "icon_moeda2"); the first word that is a known
// keyword, English or Portuguese, or its plural, picks the icon, and a few
// stems match longer words ("configuracoes"). Other names draw as rounded
// rects in the image's tint.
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

std::optional<IconKind> iconForSprite(std::string_view spriteName);
// The colour the picture has when the image leaves its tint white.
Color iconNaturalColor(IconKind kind);
// Signed distance to the picture's edge in a square from -1 to 1 (y up),
// negative inside.
float iconDistance(IconKind kind, Vec2 point);

}  // namespace ww
