// A viewpoint: perspective settings and clear colour, on while the component
// is enabled (game code switches cameras by enabling and disabling them).
// The map camera's follow target and its distance behind and height above it
// are data for the camera controller; the camera does not move itself.
// Cameras look along their object's forward (+z), with its up as up.
// Depends on: core (components, transforms).
#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/LiveList.h"

namespace ww {

class Engine;
class GameEngine;

class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  uint64_t made() const { return made_; }  // the order cameras were made in: no two alike
  float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
  void setFieldOfView(float degrees) { fieldOfView_ = degrees; }
  float nearClip() const { return nearClip_; }
  float farClip() const { return farClip_; }
  void setClipPlanes(float nearClip, float farClip);
  Color clearColor() const { return clearColor_; }
  void setClearColor(Color color) { clearColor_ = color; }

  GameObject* follow() const { return follow_.get(); }
  void setFollow(GameObject* target) { follow_ = Ref<GameObject>(target); }
  float followDistance() const { return followDistance_; }
  void setFollowDistance(float distance) { followDistance_ = distance; }
  float followHeight() const { return followHeight_; }
  void setFollowHeight(float height) { followHeight_ = height; }
  // Where the follow parameters put the camera: behind the target along world
  // -z and above it; the camera's own position when it follows nothing.
  // Where a following camera wants to be: behind the target as the target
  // faces (its yaw), farther away as the target grows (followZoomPerScale
  // per unit of the target's x scale above 1).
  Vec3 followPosition() const;
  Vec3 followAngles() const;  // the camera's own pitch, the target's yaw
  float followZoomPerScale() const { return followZoomPerScale_; }
  float followZoom() const;

  // A short shake of the view for an impact: `strength` world units at its
  // start (times the follow zoom, so it reads the same as the view pulls
  // back), fading to nothing over `seconds` of scaled time. A weaker shake
  // does not cut a stronger one short. While time stands still (paused) the
  // view holds steady and the shake waits.
  void shake(float strength, float seconds);
  Vec3 shakeOffset() const;  // what the view is moved by now

  Mat4 viewMatrix() const;  // includes the shake
  Mat4 projectionMatrix(float aspect) const;  // aspect = width / height

  // The first made of the enabled cameras on active objects (read from the
  // list the cameras keep through enabling and disabling, not a search).
  static Camera* active(const GameEngine& engine);

  void onEnable() override;
  void onDisable() override;

 private:
  friend void registerRenderModelComponents();
  uint64_t made_;  // the order cameras were made in
  LiveSlot on_;
  using SwitchedOn = LiveList<Camera, &Camera::on_>;
  float fieldOfView_ = 60;
  float nearClip_ = 0.3f;
  float farClip_ = 1000;
  Color clearColor_{0.53f, 0.75f, 0.92f, 1};
  Ref<GameObject> follow_;
  float followDistance_ = 12;
  float followHeight_ = 14;
  float followZoomPerScale_ = 0.3f;
  float shakeStrength_ = 0;
  float shakeSeconds_ = 0;
  double shakeStart_ = 0;  // scaled time when the running shake began
};

}  // namespace ww
