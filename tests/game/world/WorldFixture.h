#pragma once
// A world built the way the game scene builds it: inside a registered scene's builder, so
// that the objects wake after the build as in a real load.

#include <cstdint>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/world/WorldBuilder.h"

namespace world_test {

struct Built {
  Built(int locationId, std::uint32_t seed) {
    e.log().AddSink(log);
    e.scenes().Register("game", 3, [&](engine::Scene& scene) {
      world = scenes::WorldBuilder::Build(scene, locationId, seed);
    });
    e.scenes().LoadSceneNow("game");
  }

  engine::GameObject* Find(const char* path) const { return e.FindIncludingInactive(path); }
  std::vector<engine::MeshRenderer*> Renderers() const {
    return world.root->GetComponentsInChildren<engine::MeshRenderer>(true);
  }

  engine::Engine e;
  std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();
  scenes::World world;
};

}  // namespace world_test
