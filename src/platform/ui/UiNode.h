// One widget as the drawer and the pointer see it this frame: its object,
// its resolved screen rect and what the Panels above it add. Pointers in it
// are valid until the next change to the scene.
#pragma once
#include "platform/ui/Rect.h"

namespace ww {

class Canvas;
class GameObject;
class RectLayout;

struct UiNode {
  GameObject* object = nullptr;
  const RectLayout* layout = nullptr;
  const Canvas* canvas = nullptr;  // the root canvas of its tree
  Rect rect;                       // pixels, origin top-left, y down
  float unitScale = 1;             // pixels per canvas unit (font sizes, borders)
  float alpha = 1;                 // product of the enabled Panel alphas at and above it
  bool interactable = true;        // no enabled, locked Panel at or above it
  int depth = 0;                   // levels below its canvas object
};

}  // namespace ww
