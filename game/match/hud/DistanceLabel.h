#pragma once
// The distance to the hooked fish as a HUD text that the fish's health bar places just above
// itself, so it is never drawn over by the bar or its marker: the rig still writes the
// distance on the bobber's own label, and this shows that text in its place on the HUD.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class TextMesh;
namespace ui {
class Text;
}
}  // namespace engine

class DistanceLabel : public engine::Component {
 public:
  void LateUpdate() override;

  engine::Ref<engine::TextMesh> source;  // the bobber's label, which the rig writes
  engine::Ref<engine::ui::Text> label;   // the HUD text shown instead
  // Shown only while this shows (the health bar, up for the fight).
  engine::Ref<engine::GameObject> shownWith;
};
