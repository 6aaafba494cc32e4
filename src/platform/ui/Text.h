// A label: UTF-8 text, colour, font size in canvas units, alignment inside
// its rect and a bold flag. revision() rises on every change that alters
// what is drawn, so the drawer re-lays out the glyphs only when it moves.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/TextAlignment.h"

namespace ww {

class Text : public Component {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string text);
  Color color() const { return color_; }
  void setColor(Color color);
  float fontSize() const { return fontSize_ > 0 ? fontSize_ : 0; }
  void setFontSize(float size);  // negative sizes read as 0
  TextAlignment alignment() const { return alignment_; }
  void setAlignment(TextAlignment alignment);
  bool bold() const { return bold_; }
  void setBold(bool bold);

  uint64_t revision() const { return revision_; }

 private:
  friend void registerUiComponents();
  std::string text_;
  Color color_ = Color::white();
  float fontSize_ = 32;
  TextAlignment alignment_;
  bool bold_ = false;
  uint64_t revision_ = 0;
};

}  // namespace ww
