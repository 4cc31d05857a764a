#pragma once
// Colours a UI element from bottom to top: each vertex takes the colour between bottomColor
// and topColor at its height within the element. Replaces the graphic's own colour.

#include "engine/scene/Component.h"
#include "engine/ui/MeshModifier.h"
#include "game/effects/Color32.h"

class Gradient : public engine::Component, public engine::ui::IMeshModifier {
 public:
  Color32 topColor = colors32::white;
  Color32 bottomColor = colors32::black;

  void ModifyMesh(std::vector<engine::ui::UIVertex>& vertices) override;
};
