#include "engine/scene/Scene.h"

#include "engine/core/Engine.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& o : engine_->objects())
    if (o->IsAlive() && o->scene() == this && !o->transform().parent()) roots.push_back(o.get());
  return roots;
}

}  // namespace engine
