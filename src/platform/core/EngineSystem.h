// A facility driven by the frame loop (physics, tweening, audio, ads): the
// engine calls these hooks in the frame order Engine.h writes down.
// Depends on: nothing (Engine and GameObject are only named).
#pragma once

namespace ww {

class Engine;
class GameObject;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void fixedStep(Engine&) {}                 // after every fixedUpdate of a step
  virtual void frame(Engine&) {}                     // after update and sequences
  virtual void objectDestroyed(GameObject&) {}       // before its components are freed
};

}  // namespace ww
