/*
 * Applies one location's record to the render settings, terrain objects, shared materials and
 * light. Start takes the location from the live profile, or 0 without one. ActivateTerrain rejects
 * a bad id before it changes anything.
 */
#include "game/menu/Switcher.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/foundation/LiveInstance.h"
#include "game/profile/PlayerData.h"

void Switcher::Start() {
  if (isNeedSetDefaultAtStart) ActivateTerrain(0);
  const PlayerData* profile = Tarn::Utils::LiveInstance(PlayerData::instance, engine());
  ActivateTerrain(profile ? profile->selectLocationId : 0);
}

void Switcher::ActivateTerrain(int id) {
  if (id < 0 || id >= static_cast<int>(terrains.size())) {
    // A stale or damaged selection must not index past the records: keep the current look.
    engine().log().Warning("Switcher: no look for location " + std::to_string(id));
    return;
  }
  // Runs before the record is read and the renderer lists are walked, since buildTerrain fills in
  // terrainGO and may add renderers that need this look's materials.
  if (!terrains[static_cast<std::size_t>(id)].terrainGO && buildTerrain) buildTerrain(id);
  const LocationInfo& look = terrains[static_cast<std::size_t>(id)];

  for (const LocationInfo& other : terrains)
    if (engine::GameObject* terrain = other.terrainGO.get()) terrain->SetActive(false);

  auto& settings = engine().System<engine::RenderSettings>();
  settings.skybox = look.skybox;
  settings.ambientColor = look.ambientSkyColor;

  // Comes after the loop that hides every terrain, so the chosen one ends up visible even if
  // another record shares its object.
  if (engine::GameObject* terrain = look.terrainGO.get()) terrain->SetActive(true);

  // A renderer without a material cannot be drawn: a record without one leaves the old.
  if (look.dirtMaterial)
    for (const auto& ref : dirtsMeshRenderers)
      if (engine::MeshRenderer* dirt = ref.get()) dirt->material = look.dirtMaterial;
  if (look.waterMaterial)
    for (const auto& ref : waterMeshRenderers)
      if (engine::MeshRenderer* water = ref.get()) water->material = look.waterMaterial;

  if (engine::Light* light = directionalLight.get())
    light->intensity = look.directionalLightIntensity;
}
