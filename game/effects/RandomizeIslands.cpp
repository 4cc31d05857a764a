#include "game/effects/RandomizeIslands.h"

#include "engine/core/Engine.h"

void RandomizeIslands::Awake() {
  engine::Random& random = engine().random();
  for (const auto& ref : islands) {
    engine::GameObject* island = ref.get();
    if (!island) continue;
    island->SetActive(random.Value() <= chance);
    glm::vec3 euler = island->transform().eulerAngles();
    euler.y = random.Range(0.f, 360.f);
    island->transform().SetEulerAngles(euler);
  }
}
