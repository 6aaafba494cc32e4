// Start counting, the prompt's three answers and the store page per platform.
#include "services/RateUsScreen.h"

#include "common/Device.h"
#include "player_data/SavedKeys.h"
#include "services/StoreLinks.h"
#include "platform/EngineDoor.h"

namespace ww {
namespace {

// One saved number serves as both start counter and off switch. Each start raises it and opens the
// prompt at multiples of ten, until RatearAgora or NaoMostrarNovamente overwrites it with -1.
// CliqueRatearDps only closes the panel, so the counting goes on.
constexpr int32_t kNeverAskAgain = -1;
constexpr int32_t kStartsBetweenPrompts = 10;

}  // namespace

void RateUsScreen::start() { InicicializarTela(); }

void RateUsScreen::InicicializarTela() {
  const int32_t starts = saved::rateUs.get();
  // This must come before the increment: -1 would become 0, which divides by ten, so the prompt
  // would open and the counting begin again.
  if (starts == kNeverAskAgain) return;
  const int32_t counted = starts + 1;
  saved::rateUs.set(counted);
  // A saved 9 becomes 10 and opens the prompt; a saved 10 becomes 11 and stops here, so the next
  // prompt comes at 20.
  if (counted % kStartsBetweenPrompts != 0) return;
  if (GameObject* prompt = TelaDarRate.get()) prompt->setActive(true);
}

void RateUsScreen::closeScreen() {
  if (GameObject* prompt = TelaDarRate.get()) prompt->setActive(false);
}

void RateUsScreen::CliqueRatearDps() { closeScreen(); }

// On a platform without a store the prompt retires all the same.
void RateUsScreen::RatearAgora() {
  saved::rateUs.set(kNeverAskAgain);
  closeScreen();
  switch (platformKind()) {
    case PlatformKind::Android:
      openLink(StoreLinks::androidAppPage(LinkParaDarRateAndroid));
      return;
    case PlatformKind::IOS:
      openLink(StoreLinks::iosAppPage(linkIDAppiPhone));
      return;
    case PlatformKind::Other:
      return;
  }
}

void RateUsScreen::NaoMostrarNovamente() {
  closeScreen();
  saved::rateUs.set(kNeverAskAgain);
}

void RateUsScreen::describe(TypeBuilder<RateUsScreen>& type) {
  type.field("LinkParaDarRateAndroid", &RateUsScreen::LinkParaDarRateAndroid)
      .field("linkIDAppiPhone", &RateUsScreen::linkIDAppiPhone)
      .field("TelaDarRate", &RateUsScreen::TelaDarRate)
      .op("CliqueRatearDps", &RateUsScreen::CliqueRatearDps)
      .op("RatearAgora", &RateUsScreen::RatearAgora)
      .op("NaoMostrarNovamente", &RateUsScreen::NaoMostrarNovamente);
}

}  // namespace ww
