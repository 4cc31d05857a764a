#include "game/menu/ShopPedestal.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void ShopPedestal::LateUpdate() {
  engine::Camera* cam = camera.get();
  engine::ui::RectTransform* place = spot.get();
  if (!cam || !place || !place->gameObject()->activeInHierarchy()) return;
  const engine::Ray ray = cam->ScreenPointToRay(place->screenCenter());
  if (std::abs(ray.direction.z) < 1e-4f) return;
  const float t = (standZ - ray.origin.z) / ray.direction.z;
  if (t <= 0.f) return;
  glm::vec3 at = ray.origin + ray.direction * t;
  // The rect's middle is where the model's middle goes; the pedestal stands below that.
  const engine::ui::Canvas* canvas = place->rootCanvas();
  // A spot the layout grows (an upright phone's larger blocks) grows the model with it.
  const float grown = place->canvasRect().height / std::max(1.f, place->size().y);
  const float scale = (canvas ? canvas->scaleFactor() : 1.f) * grown * referenceScreenHeight /
                      static_cast<float>(std::max(1, engine().screen().height));
  at.y -= 0.9f * scale;
  transform().localPosition = at;
  transform().localScale = glm::vec3(scale);
}
