#pragma once
// A second place for a rect on a screen taller than wide. A layout authored for 1280 x 720
// keeps its blocks where they are on a wide screen; on an upright phone the blocks that would
// meet (the clock and the score table across a narrow top) move to where this says, and back
// again when the screen turns. The wide place is what the rect held when it woke.

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace engine::ui {

class RectTransform;

class UprightPlacement : public Component {
 public:
  void Start() override { Apply(); }
  void Update() override { Apply(); }

  // A point placement: the rect's anchors and pivot all on `anchor` of its parent.
  struct Place {
    glm::vec2 anchor{0.5f};
    glm::vec2 offset{0.f};
    std::optional<glm::vec2> size;  // kept as it is when unset
    float scale = 1.f;              // the block and everything in it, about its pivot
  };
  Place upright;

  bool isUpright() const { return upright_.value_or(false); }
  // Left and right change places, in both places (a left-handed layout mirrors the rect it
  // sees; this keeps the other place in step).
  void Mirror();

 private:
  void Apply();
  struct Wide {
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
    glm::vec3 scale;
  };
  std::optional<Wide> wide_;
  std::optional<bool> upright_;
};

}  // namespace engine::ui
