// Boolean parameters by name and the procedural clips tied to them. While a
// clip's parameter is true it moves the object's transform by a change on
// top of whatever else moves it (game code, tweens), so neither undoes the
// other; when the parameter turns false the clip takes its pulse or bob back
// at once (a spin stays where it got to). Clips advance in lateUpdate on
// scaled time. A parameter never set reads false.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render_model/AnimatorClip.h"

namespace ww {

class Animator : public Component {
 public:
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  bool hasParameter(std::string_view name) const;
  void setTrue(std::string name) { setBool(name, true); }    // for bindings
  void setFalse(std::string name) { setBool(name, false); }

  void addClip(AnimatorClip clip);
  const std::vector<AnimatorClip>& clips() const { return clips_; }
  bool clipPlaying(size_t index) const;
  float clipTime(size_t index) const;  // seconds since the clip began playing

  void advance(float seconds);
  void lateUpdate() override { advance(deltaTime()); }
  void onDisable() override;

 private:
  friend void registerRenderModelComponents();
  struct Parameter {
    std::string name;
    bool value = false;
  };
  struct ClipState {
    bool playing = false;
    float time = 0;
    float appliedScale = 1;   // the factor this clip has multiplied in
    float appliedLift = 0;    // the height this clip has added
  };

  void syncStates();
  void applyMotion(const AnimatorClip& clip, ClipState& state, float seconds);
  void settle(ClipState& state);

  std::vector<Parameter> parameters_;
  std::vector<AnimatorClip> clips_;
  std::vector<ClipState> states_;
};

}  // namespace ww
