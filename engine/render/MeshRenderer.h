#pragma once
// Draws a mesh with a material at its object's transform, while the component is enabled on
// an active object.

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  // Something to draw: enabled, active, with a mesh and a material.
  bool IsVisible() const;

  std::shared_ptr<Mesh> mesh;          // null draws nothing
  std::shared_ptr<Material> material;  // shared with every renderer holding the same one
  bool castShadows = true;
};

}  // namespace engine
