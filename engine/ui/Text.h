#pragma once
// A UI text widget: a string drawn in a colour on its rect.

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine::ui {

class Text : public Component {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  const Color& color() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }

 private:
  std::string text_;
  Color color_ = colors::white;
};

}  // namespace engine::ui
