// A whole test game for the services components, with the outside facilities
// they talk to: app services whose links are recorded (never opened), the
// offline ad provider serving two promotion cards, and a local game-services
// client, on an Android device unless a test says otherwise. Log lines are
// collected; the class-wide interstitial starts empty (the test game puts
// every class-wide value back).
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/TestGame.h"
#include "platform/ads/AdProvider.h"
#include "platform/app/AppServices.h"
#include "platform/app/RecordingLinkOpener.h"
#include "platform/core/Log.h"
#include "platform/game_services/GameServices.h"
#include "services/GoogleInterstitialAd.h"

namespace ww::test {

inline std::vector<PromotionCard> promotionCards() {
  return {
      {"Storm season", "New maps are out", Color::red(), "season", "https://promo.example/season"},
      {"Skins", "Dress your tornado", Color::green(), "skins", "https://promo.example/skins"},
  };
}

class ServicesTest : public ::testing::Test {
 protected:
  ServicesTest() {
    auto recording = std::make_unique<RecordingLinkOpener>();
    links = recording.get();
    device = std::make_unique<AppServices>(std::move(recording), "en_US.UTF-8");
    device->setPlatform(PlatformKind::Android);  // a phone: every placement has its unit id
    t.engine().setService<AppServices>(device.get());
    t.engine().setService<GameServices>(&client);
    provider = t.engine().system<AdProvider>();
    if (!provider) provider = &t.engine().addSystem<AdProvider>(t.engine());
    provider->setCards(promotionCards());
    log::setSink([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
  }
  ~ServicesTest() override { log::setSink(nullptr); }

  void load(const std::string& name, const std::string& json) {
    t.addScene(name, json);
    ASSERT_TRUE(t.load(name)) << (logLines.empty() ? std::string() : logLines.back());
  }
  int logCount(std::string_view line) const {
    return static_cast<int>(std::count(logLines.begin(), logLines.end(), line));
  }
  bool logMentions(std::string_view part) const {
    return std::any_of(logLines.begin(), logLines.end(),
                       [part](const std::string& line) { return line.find(part) != std::string::npos; });
  }

  RecordingLinkOpener* links = nullptr;
  std::unique_ptr<AppServices> device;
  GameServices client;
  std::vector<std::string> logLines;
  TestGame t;  // last, so it goes first: nothing in a scene outlives the facilities
  AdProvider* provider = nullptr;
};

}  // namespace ww::test
