#pragma once
// Dresses the scene as one of the fishing locations: its sky and ambient light, its terrain,
// the ground's and the water's materials and the strength of the sun, from one look record
// per location. The game scene applies the chosen location when it starts; the four buttons
// switch the look on the spot.

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/profile/LocationInfo.h"

namespace engine {
class Light;
class MeshRenderer;
}  // namespace engine

class Switcher : public engine::Component {
 public:
  void Start() override;

  // Applies the look of location `id`; an id without a record changes nothing (and says so).
  void ActivateTerrain(int id);

  void OnClickLakeButton() { ActivateTerrain(0); }
  void OnClickWinterButton() { ActivateTerrain(1); }
  void OnClickForestButton() { ActivateTerrain(2); }
  void OnClickBoatButton() { ActivateTerrain(3); }

  bool isNeedSetDefaultAtStart = false;  // show the lake first, then the chosen location
  std::vector<LocationInfo> terrains;    // by location id
  std::vector<engine::Ref<engine::MeshRenderer>> dirtsMeshRenderers;  // the ground surfaces
  std::vector<engine::Ref<engine::MeshRenderer>> waterMeshRenderers;  // empty entries skipped
  engine::Ref<engine::Light> directionalLight;

  // Makes a location's terrain the first time it is shown, for scenes that would rather not
  // build every location up front: it fills in the record's terrainGO (and may add the
  // renderers it made to the two lists). Left empty, the records are used as they are.
  std::function<void(int id)> buildTerrain;
};
