#include "game/ads/Vesta_KuoZhan.h"

#include "engine/scene/Transform.h"

engine::Transform& Vesta_KuoZhan::Zero(engine::Transform& t_transform) {
  t_transform.SetPosition(glm::vec3(0.f));
  t_transform.SetEulerAngles(glm::vec3(0.f));
  t_transform.localScale = glm::vec3(1.f);
  return t_transform;
}
