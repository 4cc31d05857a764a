#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"

namespace engine {

Camera* Camera::main() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? main(*engine) : nullptr;
}

Camera* Camera::main(Engine& engine) {
  for (const auto& object : engine.objects()) {
    if (!object->IsAlive() || !object->CompareTag("MainCamera") || !object->activeInHierarchy())
      continue;
    for (Camera* camera : object->GetComponents<Camera>())
      if (camera->isActiveAndEnabled()) return camera;
  }
  return nullptr;
}

int Camera::pixelWidth() const { return std::max(1, engine().screen().width); }
int Camera::pixelHeight() const { return std::max(1, engine().screen().height); }

float Camera::aspect() const {
  return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

glm::mat4 Camera::viewMatrix() const {
  // A camera's scale never distorts the view, so only position and rotation count.
  const Transform& t = transform();
  const glm::mat4 world =
      glm::translate(glm::mat4(1.f), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(world);
}

glm::mat4 Camera::projectionMatrix() const {
  const float nearPlane = std::max(1e-4f, nearClipPlane);
  const float farPlane = std::max(nearPlane * 1.001f, farClipPlane);
  const float fov = std::clamp(fieldOfView, 1e-3f, 179.f);
  return glm::perspectiveLH_NO(glm::radians(fov), aspect(), nearPlane, farPlane);
}

CameraView Camera::view() const {
  return {viewMatrix(),  projectionMatrix(), fieldOfView,     nearClipPlane, pixelWidth(),
          pixelHeight(), clearFlags,         backgroundColor, depth};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  return view().WorldToScreenPoint(world);
}

glm::vec3 CameraView::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec4 view = viewMatrix * glm::vec4(world, 1.f);
  const glm::vec4 clip = projectionMatrix * view;
  // A point in the camera's plane has no projection; keep it finite.
  const float w = std::fabs(clip.w) < 1e-7f ? 1e-7f : clip.w;
  const glm::vec2 ndc(clip.x / w, clip.y / w);
  return {(ndc.x + 1) * 0.5f * static_cast<float>(pixelWidth),
          (ndc.y + 1) * 0.5f * static_cast<float>(pixelHeight), view.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  const float ndcX = 2 * screen.x / static_cast<float>(pixelWidth()) - 1;
  const float ndcY = 2 * screen.y / static_cast<float>(pixelHeight()) - 1;
  const float halfHeight = std::tan(glm::radians(std::clamp(fieldOfView, 1e-3f, 179.f)) * 0.5f);
  const glm::vec3 local(ndcX * screen.z * halfHeight * aspect(), ndcY * screen.z * halfHeight,
                        screen.z);
  const Transform& t = transform();
  return t.position() + t.rotation() * local;
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  const float nearPlane = std::max(1e-4f, nearClipPlane);
  const glm::vec3 onNear = ScreenToWorldPoint({screen, nearPlane});
  const glm::vec3 further = ScreenToWorldPoint({screen, nearPlane + 1.f});
  return Ray(onNear, further - onNear);
}

}  // namespace engine
