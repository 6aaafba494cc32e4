// Everything a PhysicsWorld holds about one volume: what add() takes and
// what describe() gives back. Only shape, pose and enabled change later.
#pragma once
#include "platform/physics/Pose.h"
#include "platform/physics/Shape.h"

namespace ww {

struct VolumeDesc {
  Shape shape;
  Pose pose;
  void* user = nullptr;    // the adapter's tag (its object); the world never reads it
  bool isTrigger = false;  // a trigger volume; otherwise a solid collider
  bool hasBody = false;    // carries a moving physical body (counts for collision contacts)
  bool isStatic = false;   // never moves on its own; statics are never tested against statics
  bool enabled = true;     // disabled volumes take no contacts and answer no queries
};

}  // namespace ww
