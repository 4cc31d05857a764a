#pragma once
// The settings rows in two columns on a wide screen and in one on an upright phone. Left to
// the canvas, an upright screen would show the wide layout at half size in its middle; here
// the columns stack, one above the other, and grow to fill the screen's height (up to
// maxScale), so the texts read at a size a thumb's length away.

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class RectTransform;
}

class SettingsLayout : public engine::Component {
 public:
  void Start() override { Apply(); }
  void Update() override { Apply(); }

  // Blocks in reading order: on an upright screen they stack in this order, top down.
  struct Block {
    engine::Ref<engine::ui::RectTransform> rect;
    glm::vec2 wide{0.f};  // where it sits in two columns (anchored at the middle)
    float column = 0.f;   // the x of its column's middle: kept as the block's offset in it
    float height = 0.f;   // room it takes in a stack, in the reference layout's units
  };
  std::vector<Block> blocks;
  // Kept where they are anchored (a title, a back button) and grown with the blocks.
  std::vector<engine::Ref<engine::ui::RectTransform>> inPlace;
  float reserved = 320.f;  // canvas height kept free for the title above and the back button
  float maxScale = 1.8f;

  bool upright() const { return upright_.value_or(false); }

 private:
  void Apply();
  std::optional<bool> upright_;
  glm::vec2 canvasSize_{0.f};
};
