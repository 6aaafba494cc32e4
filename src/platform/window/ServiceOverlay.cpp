// Layout of the platform's screens in layout units (one pixel on a
// 720-pixel short side), their texts in both languages, and the close rules.
#include "platform/window/ServiceOverlay.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/ads/AdProvider.h"
#include "platform/app/AppServices.h"
#include "platform/game_services/GameServices.h"

namespace ww {
namespace {

constexpr Color kBackdrop{0.04f, 0.05f, 0.08f, 0.96f};
constexpr Color kPanel{0.12f, 0.14f, 0.2f, 1};
constexpr Color kRow{1, 1, 1, 0.06f};
constexpr Color kOwnRow{1.0f, 0.8f, 0.25f, 0.35f};
constexpr Color kText{1, 1, 1, 1};
constexpr Color kDim{0.72f, 0.75f, 0.82f, 1};
constexpr Color kUnlocked{0.45f, 0.9f, 0.5f, 1};
constexpr Color kTag{0.05f, 0.05f, 0.05f, 0.75f};
constexpr Color kCloseButton{0.9f, 0.92f, 0.96f, 1};
constexpr Color kCloseText{0.1f, 0.1f, 0.14f, 1};
constexpr Color kBarTrack{1, 1, 1, 0.2f};
constexpr Color kBarFill{0.36f, 0.74f, 1.0f, 1};
// Caps both lists. Eight achievement rows end at 84 + 8 * 60 + 7 * 8 = 620 units below the panel's
// top, which is the greatest height panelRect() gives, so a larger cap needs a taller panel or
// lower rows.
constexpr size_t kMostRows = 8;

constexpr TextAlignment kLeft{HorizontalAlign::left, VerticalAlign::middle};
constexpr TextAlignment kRight{HorizontalAlign::right, VerticalAlign::middle};

// The floor of 1 keeps the unit above zero for an empty framebuffer. A 1920 x 1080 one gives 1080
// / 720 = 1.5 pixels per unit, and turning it to portrait changes nothing.
float unitFor(int width, int height) { return static_cast<float>(std::max(1, std::min(width, height))) / 720.0f; }

Color darker(Color c, float share) { return {c.r * share, c.g * share, c.b * share, c.a}; }

Rect inset(Rect r, float by) { return {r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by}; }

}  // namespace

ServiceOverlay::ServiceOverlay(AdProvider* ads, GameServices* services, const AppServices* app)
    : ads_(ads), services_(services), app_(app) {}

bool ServiceOverlay::portuguese() const { return app_ && app_->languageCode() == "pt"; }

// Static, so the place can be worked out without an overlay. At 1280 x 720 the unit is 1 and the
// button is 180 x 64 at x = 1280 - 20 - 180 = 1080, y = 20.
Rect ServiceOverlay::closeButtonRect(int width, int height) {
  const float unit = unitFor(width, height);
  const float w = 180 * unit, h = 64 * unit, margin = 20 * unit;
  return {static_cast<float>(width) - margin - w, margin, w, h};
}

// A source that is null counts as having nothing up. Asks the sources directly, so the answer can
// change between two updates.
bool ServiceOverlay::modal() const {
  if (ads_ && ads_->fullScreenAd().kind != FullScreenAdKind::None) return true;
  return services_ && services_->openPanel() != GameServicesPanel::None;
}

bool ServiceOverlay::closeShown() const { return closeShown_; }

void ServiceOverlay::update(int width, int height) {
  shapes_.clear();
  // Only drawCloseButton() sets this again, so after each update it is true just when this layout
  // has a button. Presses and Escape are judged by it until the next update.
  closeShown_ = false;
  width_ = width;
  height_ = height;
  unit_ = unitFor(width, height);
  close_ = closeButtonRect(width, height);
  // The provider learns the size before drawBanners() asks it for banners in the same pass.
  if (ads_) ads_->setScreenSize(width, height);
  drawBanners();
  if (ads_ && ads_->fullScreenAd().kind != FullScreenAdKind::None) {
    drawFullScreenAd();
    // An ad goes before a panel that is open at the same time; close() checks them in the same
    // order, so it closes the one that is laid out.
    return;
  }
  if (!services_) return;
  if (services_->openPanel() == GameServicesPanel::Achievements) drawAchievements();
  if (services_->openPanel() == GameServicesPanel::Leaderboard) drawLeaderboard();
}

// ---- ads ----------------------------------------------------------------------

void ServiceOverlay::drawBanners() {
  if (!ads_) return;
  for (const VisibleBanner& banner : ads_->visibleBanners()) {
    const float h = static_cast<float>(banner.heightPixels);
    // Any position other than Top goes to the bottom edge. covers() works out the same strip for
    // presses, so the two must change together.
    const float y = banner.position == AdPosition::Top ? 0.0f : static_cast<float>(height_) - h;
    const Rect strip{0, y, static_cast<float>(width_), h};
    shapes_.box(strip, darker(banner.card.colour, 0.55f));
    const float pad = h * 0.18f;
    // Wider in Portuguese to hold the longer word. For a banner 100 pixels high the padding is 18,
    // the English tag runs from 18 to 128, and the words start at 164 and stop 36 pixels short of
    // the right edge.
    const Rect tag{pad, y + pad, h * (portuguese() ? 2.4f : 1.1f), h - 2 * pad};
    shapes_.box(tag, kTag, 4 * unit_);
    shapes_.label(tag, say("AD", "ANÚNCIO"), h * 0.3f, kText, true);
    const Rect words{tag.right() + pad * 2, y, static_cast<float>(width_) - tag.right() - pad * 4, h};
    shapes_.label(words, banner.card.title + "  ·  " + banner.card.subtitle, h * 0.36f, kText, false, kLeft);
  }
}

void ServiceOverlay::drawFullScreenAd() {
  const FullScreenAdView view = ads_->fullScreenAd();
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  shapes_.box({0, 0, w, h}, kBackdrop);
  // The share of the screen limits the card on narrow framebuffers, the unit size on roomy ones.
  // At 1280 x 720 it is min(1024, 900) = 900 by min(403.2, 400) = 400, placed at x = 190, y = 140
  // after the 20-unit lift.
  const float cardWidth = std::min(w * 0.8f, 900 * unit_), cardHeight = std::min(h * 0.56f, 400 * unit_);
  const Rect card{(w - cardWidth) / 2, (h - cardHeight) / 2 - 20 * unit_, cardWidth, cardHeight};
  shapes_.box(card, view.card.colour, 24 * unit_);
  const bool rewarded = view.kind == FullScreenAdKind::Rewarded;
  const Rect tag{card.x + 20 * unit_, card.y + 20 * unit_, 330 * unit_, 44 * unit_};
  shapes_.box(tag, kTag, 10 * unit_);
  shapes_.label(tag, rewarded ? say("VIDEO AD", "VÍDEO ANUNCIADO") : say("HOUSE AD", "ANÚNCIO DA CASA"), 24 * unit_, kText, true);
  const Rect title{card.x + 30 * unit_, card.y + cardHeight * 0.28f, cardWidth - 60 * unit_, cardHeight * 0.3f};
  shapes_.label(title, view.card.title, 60 * unit_, kText, true);
  const Rect subtitle{title.x, title.bottom(), title.width, cardHeight * 0.3f};
  shapes_.label(subtitle, view.card.subtitle, 28 * unit_, kText);

  const Rect below{card.x, card.bottom() + 16 * unit_, cardWidth, 44 * unit_};
  if (rewarded) {
    // Rounded up, so 4.2 s left reads 5 and 0 appears only when no time remains.
    const int seconds = static_cast<int>(std::ceil(view.secondsRemaining));
    shapes_.label(below, fmt::format(fmt::runtime(say("Reward in {} s", "Prêmio em {} s")), seconds), 30 * unit_, kText, true);
    const float total = view.secondsShown + view.secondsRemaining;
    // With 12 s shown and 18 s left the share is 12 / 30 = 0.4. A total of zero shows a full bar
    // instead of dividing by it.
    const float share = total > 0 ? std::clamp(view.secondsShown / total, 0.0f, 1.0f) : 1.0f;
    const Rect track{card.x, below.bottom() + 8 * unit_, cardWidth, 12 * unit_};
    shapes_.box(track, kBarTrack, 6 * unit_);
    shapes_.box({track.x, track.y, track.width * share, track.height}, kBarFill, 6 * unit_);
    const Rect note{card.x, track.bottom() + 8 * unit_, cardWidth, 36 * unit_};
    shapes_.label(note, say("Closing before the end pays nothing", "Fechar antes do fim não paga nada"), 22 * unit_, kDim);
    drawCloseButton(say("Skip", "Pular"));
    return;
  }
  // During the delay the countdown text fills the button's place, but closeShown_ stays false, so
  // neither a press there nor Escape closes anything. At 0.5 s shown, the 1.5 s left reads 2.
  if (view.secondsShown < kCloseDelaySeconds) {
    const int seconds = static_cast<int>(std::ceil(kCloseDelaySeconds - view.secondsShown));
    shapes_.label(close_, fmt::format(fmt::runtime(say("Close in {}", "Fechar em {}")), seconds), 24 * unit_, kDim);
    return;
  }
  drawCloseButton(say("Close", "Fechar"));
}

// Drawing the button and making it work are one step: a screen that does not call this cannot be
// closed by the player.
void ServiceOverlay::drawCloseButton(const char* label) {
  shapes_.box(close_, kCloseButton, close_.height / 2);
  shapes_.label(close_, std::string("× ") + label, 26 * unit_, kCloseText, true);
  closeShown_ = true;
}

// ---- game-services panels ---------------------------------------------------------

Rect ServiceOverlay::panelRect() const {
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  // Hung from the close button's lower edge so the two never overlap. At 720 x 1280 the top is 20
  // + 64 + 10 = 94, the width min(619.2, 1000) = 619.2 and the height min(1166, 620) = 620.
  const float top = close_.bottom() + 10 * unit_;
  const float panelWidth = std::min(w * 0.86f, 1000 * unit_);
  const float panelHeight = std::min(h - top - 20 * unit_, 620 * unit_);
  return {(w - panelWidth) / 2, top, panelWidth, panelHeight};
}

void ServiceOverlay::drawPanelFrame(const std::string& title) {
  shapes_.box({0, 0, static_cast<float>(width_), static_cast<float>(height_)}, kBackdrop);
  const Rect panel = panelRect();
  shapes_.box(panel, kPanel, 20 * unit_);
  shapes_.label({panel.x + 28 * unit_, panel.y + 12 * unit_, panel.width - 56 * unit_, 60 * unit_}, title, 40 * unit_, kText,
                true, kLeft);
  drawCloseButton(say("Close", "Fechar"));
}

void ServiceOverlay::drawAchievements() {
  drawPanelFrame(say("Achievements", "Conquistas"));
  const Rect panel = panelRect();
  const std::vector<AchievementListing> listing = services_->achievementListing();
  const float rowHeight = 60 * unit_, left = panel.x + 28 * unit_, rowWidth = panel.width - 56 * unit_;
  float y = panel.y + 84 * unit_;
  if (listing.empty())
    shapes_.label({left, y, rowWidth, rowHeight}, say("No achievements yet", "Nenhuma conquista ainda"), 28 * unit_, kDim);
  // The step in the loop header moves y by 60 + 8 = 68 units a row; listings past the cap are left
  // out.
  for (size_t i = 0; i < listing.size() && i < kMostRows; ++i, y += rowHeight + 8 * unit_) {
    const AchievementListing& line = listing[i];
    const Rect row{left, y, rowWidth, rowHeight};
    shapes_.box(row, kRow, 10 * unit_);
    std::string name = portuguese() ? line.info.portugueseName : line.info.englishName;
    // An achievement with no name in the current language shows its id, so the row is not blank.
    if (name.empty()) name = line.info.id;
    const Rect inner = inset(row, 12 * unit_);
    shapes_.label({inner.x, inner.y, inner.width * 0.64f, inner.height}, name, 28 * unit_, kText, line.record.unlocked, kLeft);
    // The cast drops the fraction, so a locked one at 99.7 reads 99% and is not rounded up to
    // 100%.
    const std::string state = line.record.unlocked
                                  ? say("Unlocked", "Desbloqueada")
                                  : fmt::format("{} · {}%", say("Locked", "Bloqueada"), static_cast<int>(line.record.percent));
    shapes_.label({inner.x + inner.width * 0.64f, inner.y, inner.width * 0.36f, inner.height}, state, 26 * unit_,
                  line.record.unlocked ? kUnlocked : kDim, line.record.unlocked, kRight);
  }
}

void ServiceOverlay::drawLeaderboard() {
  drawPanelFrame(say("Leaderboard", "Classificação"));
  const Rect panel = panelRect();
  const float rowHeight = 50 * unit_, left = panel.x + 28 * unit_, rowWidth = panel.width - 56 * unit_;
  float y = panel.y + 84 * unit_;
  // Must stay alive and unchanged until the rows are drawn, because shown holds pointers into it.
  std::vector<LeaderboardTable> tables = services_->leaderboardTables();
  if (tables.empty()) {
    shapes_.label({left, y, rowWidth, rowHeight}, say("No scores yet", "Nenhuma pontuação ainda"), 28 * unit_, kDim);
    return;
  }
  // Only the first table is drawn, its rows in the order they come; nothing is sorted here.
  const std::vector<LeaderboardRow>& rows = tables.front().rows;
  std::vector<const LeaderboardRow*> shown;
  for (const LeaderboardRow& row : rows)
    if (shown.size() < kMostRows) shown.push_back(&row);
  auto own = std::find_if(rows.begin(), rows.end(), [](const LeaderboardRow& r) { return r.isLocalPlayer; });
  // A player ranked 23 takes the eighth place, after the first seven rows, and keeps the number
  // 23. Finding an own row means rows is not empty, so shown has a last element to replace.
  if (own != rows.end() && own->rank > static_cast<int>(kMostRows)) shown.back() = &*own;  // the player always shows
  for (const LeaderboardRow* row : shown) {
    const Rect line{left, y, rowWidth, rowHeight};
    shapes_.box(line, row->isLocalPlayer ? kOwnRow : kRow, 10 * unit_);
    const Rect inner = inset(line, 10 * unit_);
    const bool bold = row->isLocalPlayer;
    shapes_.label({inner.x, inner.y, 70 * unit_, inner.height}, fmt::format("{}.", row->rank), 26 * unit_, kText, bold, kLeft);
    const std::string name = row->isLocalPlayer ? "▶ " + row->playerName : row->playerName;
    shapes_.label({inner.x + 80 * unit_, inner.y, inner.width * 0.6f, inner.height}, name, 26 * unit_, kText, bold, kLeft);
    shapes_.label({inner.x + inner.width * 0.6f, inner.y, inner.width * 0.4f, inner.height}, fmt::format("{}", row->score),
                  26 * unit_, kText, bold, kRight);
    y += rowHeight + 6 * unit_;
  }
}

// ---- input ------------------------------------------------------------------------

bool ServiceOverlay::covers(Vec2 pixels) const {
  if (modal()) return true;
  if (!ads_) return false;
  for (const VisibleBanner& banner : ads_->visibleBanners()) {
    const float h = static_cast<float>(banner.heightPixels);
    const float y = banner.position == AdPosition::Top ? 0.0f : static_cast<float>(height_) - h;
    if (Rect{0, y, static_cast<float>(width_), h}.contains(pixels)) return true;
  }
  return false;
}

// True for any covered press, even one that does nothing, so that it does not pass through to the
// game. Only a press on a visible close button is remembered, and a newer one replaces it.
bool ServiceOverlay::pointerDown(std::int64_t pointerId, Vec2 pixels) {
  if (!covers(pixels)) return false;
  if (closeShown_ && close_.contains(pixels)) pressedPointer_ = pointerId;
  return true;
}

// Closing takes a press and a release on the button by the same pointer, with the button still
// shown; sliding off before lifting cancels it. The remembered pointer goes back to -1, meaning
// none, either way.
bool ServiceOverlay::pointerUp(std::int64_t pointerId, Vec2 pixels) {
  const bool pressedClose = pressedPointer_ == pointerId;
  if (pressedClose) pressedPointer_ = -1;
  if (pressedClose && closeShown_ && close_.contains(pixels)) {
    close();
    return true;
  }
  return pressedClose || covers(pixels);
}

bool ServiceOverlay::escape() { return closeShown_ && close(); }

// Shared by the button and Escape. Does nothing before the button is shown, so the interstitial's
// delay holds for every caller. For an ad the result is the provider's own answer.
bool ServiceOverlay::close() {
  if (!closeShown_) return false;
  if (ads_ && ads_->fullScreenAd().kind != FullScreenAdKind::None) {
    closeShown_ = false;
    // Emitted while the ad is still up, so listeners can see what is being closed. The flag is
    // already down, so a close() from a listener returns false.
    closed.emit();
    return ads_->closeFullScreenAd();
  }
  if (services_ && services_->openPanel() != GameServicesPanel::None) {
    // Here too listeners hear of it before the panel goes away.
    closed.emit();
    services_->closePanel();
    // Lowered without waiting for the next update, so a second press or Escape in the same frame
    // closes nothing more.
    closeShown_ = false;
    return true;
  }
  return false;
}

}  // namespace ww
