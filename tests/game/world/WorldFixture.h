#pragma once
// A world built the way the game scene builds it: inside a registered scene's builder, with
// one location's place built and shown by the switcher, so that the objects wake after the
// build as in a real load.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/menu/Switcher.h"
#include "game/profile/PlayerData.h"
#include "game/profile/ProfileKeys.h"
#include "scenes/world/WorldBuilder.h"

namespace world_test {

struct Built {
  Built(int locationId, std::uint32_t seed) {
    e.log().AddSink(log);
    // The switcher shows the profile's location when it starts.
    e.prefs().SetInt(ProfileKeys::kSelectLocationId, locationId);
    e.prefs().SetInt(ProfileKeys::kMoney, 0);
    e.scenes().Register("game", 3, [&, locationId, seed](engine::Scene& scene) {
      e.CreateGameObject("PlayerData")->AddComponent<PlayerData>();
      anglerPosition = scenes::WorldBuilder::AnglerPosition(locationId, seed);
      world = scenes::WorldBuilder::Build(scene, seed, anglerPosition);
      place = scenes::WorldBuilder::BuildPlace(world, locationId);
      world.switcher->ActivateTerrain(locationId);
    });
    e.scenes().LoadSceneNow("game");
  }

  // An object of the place by its path below the place ("Water", "Props/Trees").
  engine::GameObject* Find(const std::string& path) const {
    return e.FindIncludingInactive(place.root->Path() + "/" + path);
  }
  const LocationInfo& Record() const {
    return world.switcher->terrains[static_cast<std::size_t>(place.look.id)];
  }
  std::vector<engine::MeshRenderer*> Renderers() const {
    return world.root->GetComponentsInChildren<engine::MeshRenderer>(true);
  }

  engine::Engine e;
  std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();
  scenes::World world;
  scenes::Place place;
  glm::vec3 anglerPosition{0.f};
};

}  // namespace world_test
