#pragma once
// Colours a UI element from its left edge to its right: each vertex takes the colour between
// leftColor and rightColor at its x within the element. The catch slider fades the ends of
// its bar with it.

#include "engine/scene/Component.h"
#include "engine/ui/MeshModifier.h"
#include "game/effects/Color32.h"

class GradientLeftRight : public engine::Component, public engine::ui::IMeshModifier {
 public:
  Color32 leftColor = colors32::white;
  Color32 rightColor = colors32::black;

  void ModifyMesh(std::vector<engine::ui::UIVertex>& vertices) override;
};
