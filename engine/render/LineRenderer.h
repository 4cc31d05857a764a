#pragma once
// A polyline of constant width through a list of points: the fishing line.

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class LineRenderer : public Component {
 public:
  int positionCount() const { return static_cast<int>(positions_.size()); }
  // New points start at the origin.
  void SetPositionCount(int count);
  // An index outside 0..positionCount()-1 changes nothing (and reads as the origin): a line
  // with a point too few must not take the game down.
  void SetPosition(int index, const glm::vec3& position);
  glm::vec3 GetPosition(int index) const;
  void SetPositions(std::vector<glm::vec3> positions) { positions_ = std::move(positions); }
  const std::vector<glm::vec3>& positions() const { return positions_; }
  // The points in world space, whichever space they are kept in.
  std::vector<glm::vec3> WorldPositions() const;

  bool IsVisible() const { return isActiveAndEnabled() && positions_.size() >= 2; }

  float width = 0.01f;  // world units
  Color color = colors::white;
  bool useWorldSpace = true;           // false: points are relative to this object
  std::shared_ptr<Material> material;  // null: unlit in `color`

 private:
  std::vector<glm::vec3> positions_;
};

}  // namespace engine
