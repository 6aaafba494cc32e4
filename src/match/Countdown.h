// The "3!", "2!", "1!", "Go!" countdown that starts both kinds of match:
// each word shown 0.9 s with the countdown sound, then hidden 0.1 s; at the
// end the label shows "0" and `then` runs. Played as a timed sequence of the
// component that starts it, so it ends with that component's object.
#pragma once
#include <functional>
#include <string>

#include "platform/EngineDoor.h"
#include "shell/SoundManager.h"

namespace ww {

struct Countdown {
  static Sequence play(Ref<Text> label, Ref<SoundManager> emissor, ClipPtr sound, std::function<void()> then);
};

// Small guards for optional scene references.
inline void setActiveIfSet(const Ref<GameObject>& object, bool active) {
  if (object) object->setActive(active);
}
inline void setTextIfSet(const Ref<Text>& label, std::string text) {
  if (label) label->setText(std::move(text));
}

}  // namespace ww
