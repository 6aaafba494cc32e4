// The draw-order walk over the canvas trees.
#include "platform/ui/UiDrawList.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RectLayout.h"

namespace ww {

// Flattens the canvas trees into one list of nodes. rebuild() picks and sorts the root canvases,
// then visit() walks each tree depth first, appending a widget before its children and handing
// frame and Panel state down by value. The nodes hold raw pointers into the scene, so the list
// must be rebuilt after the scene changes.
void UiDrawList::rebuild(const Engine& engine) {
  nodes_.clear();
  roots_.clear();
  spriteIcons_ = engine.service<SpriteIcons>();
  for (Canvas* canvas : Canvas::enabledIn(engine)) {
    if (canvas->gameObject().destroying()) continue;
    const GameObject* parent = canvas->gameObject().parent();
    if (parent && Canvas::of(*parent)) continue;  // drawn within its outer canvas
    roots_.push_back(canvas);
  }
  // By sort order, then in the order the canvases' objects were made.
  std::sort(roots_.begin(), roots_.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortOrder() != b->sortOrder()) return a->sortOrder() < b->sortOrder();
    // std::sort is not stable, so equal sort orders need this second key to come out the same on
    // each rebuild.
    return a->gameObject().creationIndex() < b->gameObject().creationIndex();
  });
  for (Canvas* canvas : roots_) {
    UiNode root;
    root.canvas = canvas;
    visit(canvas->gameObject(), UiFrame{canvas->rect(), canvas->scaleFactor()}, root);
  }
}

void UiDrawList::visit(GameObject& object, const UiFrame& parentFrame, UiNode inherited) {
  if (!object.activeInHierarchy() || object.destroying()) return;
  const UiFrame frame = UiFrame::inside(parentFrame, object);
  if (const Panel* panel = object.getComponent<Panel>(); panel && panel->enabled()) {
    // Nested Panels multiply: 0.5 inside 0.5 leaves its widgets at 0.25.
    inherited.alpha *= panel->alpha();
    inherited.interactable = inherited.interactable && panel->interactable();
  }
  // An object without a RectLayout adds no node, but its frame and Panel state still reach its
  // children.
  if (const RectLayout* layout = object.getComponent<RectLayout>()) {
    UiNode node = inherited;
    node.object = &object;
    node.layout = layout;
    node.rect = frame.rect;
    node.unitScale = frame.unitScale;
    nodes_.push_back(node);
  }
  UiNode below = inherited;
  below.depth += 1;
  for (GameObject* child : object.children()) visit(*child, frame, below);
}

}  // namespace ww
