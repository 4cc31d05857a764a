#pragma once
// Colours a UI element left to right through several colour stops. The stop a vertex uses is
// chosen by its place in the mesh's vertex order, the blend by its x across the element
// (see ModifyMesh); on a plain quad the left edge shows the first stop(s) and the right
// edge the last one reached.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/MeshModifier.h"
#include "game/effects/Color32.h"

class GradientUpd : public engine::Component, public engine::ui::IMeshModifier {
 public:
  std::vector<Color32> Colors;  // stops, left to right

  void ModifyMesh(std::vector<engine::ui::UIVertex>& vertices) override;
};
