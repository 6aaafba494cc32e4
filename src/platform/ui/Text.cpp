// Text: setters that count a revision only when something really changed,
// since game code tends to set the same score text every frame.
#include "platform/ui/Text.h"

namespace ww {

void Text::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  ++revision_;
}

void Text::setColor(Color color) {
  if (color == color_) return;
  color_ = color;
  ++revision_;
}

void Text::setFontSize(float size) {
  if (!(size > 0)) size = 0;
  if (size == fontSize_) return;
  fontSize_ = size;
  ++revision_;
}

void Text::setAlignment(TextAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  ++revision_;
}

void Text::setBold(bool bold) {
  if (bold == bold_) return;
  bold_ = bold;
  ++revision_;
}

}  // namespace ww
