#include "game/effects/LocationAtmosphere.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

void LocationAtmosphere::OnEnable() {
  auto& settings = engine().System<engine::RenderSettings>();
  settings.fog = fog;
  settings.fogColor = fogColor;
  settings.fogStart = fogStart;
  settings.fogEnd = fogEnd;
  if (engine::Light* light = sun.get()) {
    light->color = sunColor;
    engine::Transform& at = light->transform();
    at.LookAt(at.position() + glm::normalize(sunDirection));
  }
}
