// The menu's colours, in one place so every panel reads as one game: a deep
// night-blue ground, warm accent buttons, and one colour per kind of reward.
#pragma once

namespace menugen {

struct Palette {
  static constexpr const char* sky = "#7FB8E6";
  static constexpr const char* shopSky = "#2B2146";
  static constexpr const char* dim = "#0A1020C8";
  static constexpr const char* loading = "#0E1628FF";
  static constexpr const char* card = "#1E2A44F2";
  static constexpr const char* cardDark = "#141C30F5";
  static constexpr const char* cardLight = "#2C3B5EFF";
  static constexpr const char* well = "#0B1222E6";
  static constexpr const char* text = "#F4F1E8";
  static constexpr const char* textSoft = "#B8C4DE";
  static constexpr const char* coinText = "#FFD54F";
  static constexpr const char* gemText = "#7FE3FF";
  static constexpr const char* play = "#43A047";
  static constexpr const char* action = "#F2A93B";
  static constexpr const char* info = "#1E88E5";
  static constexpr const char* danger = "#E53935";
  static constexpr const char* neutral = "#546E7A";
  static constexpr const char* badge = "#FF3D3D";
  static constexpr const char* xp = "#9CCC65";
  static constexpr const char* reward = "#FFB300";
  static constexpr const char* locked = "#0B0F1AF4";
  static constexpr const char* affordable = "#66E36A";
  static constexpr const char* unaffordable = "#FF5A4E";
  static constexpr const char* perkGold = "#FFEB04";
  static constexpr const char* common = "#4E6E9E";
  static constexpr const char* epic = "#8E44AD";
  static constexpr const char* legendary = "#F39C12";
};

}  // namespace menugen
