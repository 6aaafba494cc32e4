// The match countdown.
#include "match/Countdown.h"

namespace ww {
namespace {

constexpr const char* kCountdownWords[] = {"3!", "2!", "1!", "Go!"};

void showLabel(const Ref<Text>& label, bool shown) {
  if (label) label->gameObject().setActive(shown);
}

}  // namespace

// Parameters are taken by value so they stay alive in the coroutine between waits. Four words at
// 0.9 seconds shown and 0.1 hidden make about 4 seconds before then runs.
Sequence Countdown::play(Ref<Text> label, Ref<SoundManager> emissor, ClipPtr sound, std::function<void()> then) {
  for (const char* word : kCountdownWords) {
    showLabel(label, true);
    SoundManager::playThrough(emissor, sound, 1.0f);
    setTextIfSet(label, word);
    co_await seconds(0.9f);
    showLabel(label, false);
    co_await seconds(0.1f);
  }
  // The label is left visible with a 0 before the callback takes over; an empty callback is
  // skipped.
  showLabel(label, true);
  setTextIfSet(label, "0");
  if (then) then();
}

}  // namespace ww
