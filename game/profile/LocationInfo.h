#pragma once
// How a location looks: what the location switcher applies to the scene when it is chosen.

#include <memory>

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Material;
}

struct LocationInfo {
  std::shared_ptr<engine::Material> skybox;
  engine::Ref<engine::GameObject> terrainGO;
  engine::Color ambientSkyColor = engine::colors::white;
  std::shared_ptr<engine::Material> dirtMaterial;
  std::shared_ptr<engine::Material> waterMaterial;
  bool isWaterIce = false;
  float directionalLightIntensity = 1.f;
};
