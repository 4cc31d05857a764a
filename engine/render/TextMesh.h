#pragma once
// Text drawn in the 3D world (labels over objects, the bobber's distance), as opposed to a UI
// text. It faces the camera where the front end draws it; anchor says which point of the
// text sits on the object's position.

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class TextMesh : public Component {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  const Color& color() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }

  bool IsVisible() const { return isActiveAndEnabled() && !text_.empty(); }

  std::optional<nlohmann::json> DescribeState() const override;

  float characterSize = 0.1f;  // world units per line of text
  ui::TextAnchor anchor = ui::TextAnchor::MiddleCenter;

 private:
  std::string text_;
  Color color_ = colors::white;
};

}  // namespace engine
