// A headless engine with one canvas and a helper to place widgets on it.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectLayout.h"

namespace ww::test {

struct Placement {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 size{100, 100};
  Vec2 offset{0, 0};
};

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() : canvasObject(engine.createObject("canvas")), canvas(canvasObject.addComponent<Canvas>()) {}

  GameObject& widget(const std::string& name, const Placement& place, GameObject* parent = nullptr) {
    GameObject& object = engine.createObject(name, parent ? parent : &canvasObject);
    RectLayout& layout = object.addComponent<RectLayout>();
    layout.setAnchors(place.anchorMin, place.anchorMax);
    layout.setPivot(place.pivot);
    layout.setSize(place.size);
    layout.setOffset(place.offset);
    return object;
  }

  // A 100x100 widget whose top-left corner is at (x, y) on a reference-sized screen.
  GameObject& boxAt(const std::string& name, float x, float y, GameObject* parent = nullptr) {
    return widget(name, {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {x, y}}, parent);
  }

  Engine engine;
  GameObject& canvasObject;
  Canvas& canvas;
};

inline void expectRect(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.width, expected.width, tolerance);
  EXPECT_NEAR(actual.height, expected.height, tolerance);
}

}  // namespace ww::test
