// A headless engine with app services (links recorded, never opened) and an
// ad provider serving three cards, ticked in steps of unscaled time.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdProvider.h"
#include "platform/app/AppServices.h"
#include "platform/app/RecordingLinkOpener.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace ww::testing {

inline std::vector<PromotionCard> sampleCards() {
  return {
      {"Tornado Cup", "Play the weekend cup", Color::red(), "cup", "https://promo.example/cup"},
      {"New arena", "Storm valley is open", Color::green(), "arena", "https://promo.example/arena"},
      {"Broken link", "never opens", Color::white(), "none", "javascript:void(0)"},
  };
}

class AdTest : public ::testing::Test {
 protected:
  AdTest() {
    auto recording = std::make_unique<RecordingLinkOpener>();
    links = recording.get();
    services = std::make_unique<AppServices>(std::move(recording));
    engine.setService<AppServices>(services.get());
    log::setSink([](LogLevel, std::string_view) {});
  }
  ~AdTest() override { log::setSink(nullptr); }

  // Frames of `step` unscaled seconds until `seconds` have passed.
  void run(double seconds, float step = 0.05f) {
    for (double passed = 0; passed < seconds - 1e-9; passed += step) engine.tick(step);
  }

  Engine engine;
  RecordingLinkOpener* links = nullptr;
  std::unique_ptr<AppServices> services;
  AdProvider& provider = engine.addSystem<AdProvider>(engine, sampleCards());
  std::vector<std::string> heard;
};

}  // namespace ww::testing
