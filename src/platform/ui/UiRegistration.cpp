// Scene-data names of the widget types, their fields and their operations.
#include "platform/ui/UiRegistration.h"

#include "platform/core/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace ww {

// Fills the global TypeRegistry with the widget types, one chained add() per type. A field ties a
// scene-data name to a data member, and an op ties a name to a setter. The strings are what scene
// data refers to, so renaming one breaks the data that uses it, while a C++ member can be renamed
// freely if its pointer here follows.
void registerUiComponents() {
  TypeRegistry& registry = TypeRegistry::global();

  // UiDrawList reads the sort order of root canvases only; a canvas nested in another is drawn at
  // its place in the outer tree.
  registry.add<Canvas>("Canvas")
      .field("referenceResolution", &Canvas::referenceResolution_)
      .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight_)
      .field("sortOrder", &Canvas::sortOrder_);

  // The pivot is also the fixed point when UiFrame applies an object's local scale: at 0.5, a rect
  // 100 wide scaled by half loses 25 on either side.
  registry.add<RectLayout>("RectLayout")
      .field("anchorMin", &RectLayout::anchorMin_)
      .field("anchorMax", &RectLayout::anchorMax_)
      .field("pivot", &RectLayout::pivot_)
      .field("size", &RectLayout::size_)
      .field("offset", &RectLayout::offset_);

  // Both values reach the widgets below through UiDrawList, so one op here affects a whole
  // subtree.
  registry.add<Panel>("Panel")
      .field("alpha", &Panel::alpha_)
      .field("interactable", &Panel::interactable_)
      .op("SetAlpha", &Panel::setAlpha)
      .op("SetInteractable", &Panel::setInteractable);

  registry.add<Text>("Text")
      .field("text", &Text::text_)
      .field("color", &Text::color_)
      .field("fontSize", &Text::fontSize_)
      .field("alignment", &Text::alignment_)
      .field("bold", &Text::bold_)
      .op("SetText", &Text::setText)
      .op("SetColor", &Text::setColor);

  // With blocksPointer set, an active image ends UiInput's search and hides the widgets beneath
  // it.
  registry.add<Image>("Image")
      .field("sprite", &Image::sprite_)
      .field("color", &Image::color_)
      .field("fillAmount", &Image::fillAmount_)
      .field("fillMethod", &Image::fillMethod_)
      .field("fillOrigin", &Image::fillOrigin_)
      .field("fillClockwise", &Image::fillClockwise_)
      .field("preserveAspect", &Image::preserveAspect_)
      .field("blocksPointer", &Image::blocksPointer_)
      .op("SetFillAmount", &Image::setFillAmount)
      .op("SetSprite", &Image::setSprite)
      .op("SetColor", &Image::setColor);

  registry.add<Button>("Button")
      .field("interactable", &Button::interactable_)
      .field("onClick", &Button::onClick_)
      .field("normalTint", &Button::normalTint_)
      .field("hoverTint", &Button::hoverTint_)
      .field("pressedTint", &Button::pressedTint_)
      .field("disabledTint", &Button::disabledTint_)
      .op("SetInteractable", &Button::setInteractable);

  // vertical decides which axis UiInput measures a drag along.
  registry.add<Slider>("Slider")
      .field("minValue", &Slider::minValue_)
      .field("maxValue", &Slider::maxValue_)
      .field("value", &Slider::value_)
      .field("interactable", &Slider::interactable_)
      .field("vertical", &Slider::vertical_)
      .field("onValueChanged", &Slider::onValueChanged_)
      .op("SetValue", &Slider::setValue)
      .op("SetValueWithoutNotify", &Slider::setValueWithoutNotify)
      .op("SetInteractable", &Slider::setInteractable);
}

}  // namespace ww
