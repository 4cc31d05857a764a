#pragma once
// A UI text widget: a string drawn in a colour on its rect. Texts are not raycast targets by
// default: a caption floating over the screen must not swallow taps meant for the buttons
// beneath it (a label inside a button passes its hits to the button either way).

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
 public:
  Text();

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  int fontSize = 14;                             // 14         canvas units
  FontStyle fontStyle = FontStyle::Normal;       // Normal
  TextAnchor alignment = TextAnchor::UpperLeft;  // UpperLeft  where the lines sit
  float lineSpacing = 1.f;                       // 1          multiple of the line height
  bool bestFit = false;                          // false      shrink/grow to fit the rect
  int resizeTextMinSize = 10;                    // 10         best-fit bounds
  int resizeTextMaxSize = 40;                    // 40
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;  // Wrap
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;    // Truncate

 private:
  std::string text_;
};

}  // namespace engine::ui
