// Every active widget of every enabled root canvas, in draw order: canvases by
// sort order (ties in the order they were made), and inside a canvas parents before
// children, children in child order. The drawer paints front to back of the
// list; the pointer searches it from the end. Rebuilding reuses the buffer.
// A canvas nested in another's tree keeps its own rect and scale but draws
// in its place in that tree.
#pragma once
#include <vector>

#include "platform/ui/UiFrame.h"
#include "platform/ui/UiNode.h"
#include "platform/ui/SpriteIcons.h"

namespace ww {

class Engine;

class UiDrawList {
 public:
  void rebuild(const Engine& engine);
  const std::vector<UiNode>& nodes() const { return nodes_; }
  // The sprite-to-icon table of the engine the list was built from, if any.
  const SpriteIcons* spriteIcons() const { return spriteIcons_; }

 private:
  void visit(GameObject& object, const UiFrame& parentFrame, UiNode inherited);

  std::vector<UiNode> nodes_;
  std::vector<Canvas*> roots_;
  const SpriteIcons* spriteIcons_ = nullptr;
};

}  // namespace ww
