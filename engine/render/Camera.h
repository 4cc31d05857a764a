#pragma once
// A perspective camera. The world is left-handed as the transforms are (+X right, +Y up, +Z
// forward); the camera looks along its transform's forward. Screen points are in pixels of
// engine.screen(), origin at the bottom left, y up; their z is the distance in front of the
// camera along its forward, in world units.

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

class Engine;
struct CameraView;

class Camera : public Component {
 public:
  enum class ClearFlags {
    Sky,         // the sky gradient of RenderSettings
    SolidColor,  // backgroundColor
  };

  // The enabled camera on an active object tagged "MainCamera", or null; of the current
  // engine unless one is named.
  static Camera* main();
  static Camera* main(Engine& engine);

  float aspect() const;  // width / height of the screen
  int pixelWidth() const;
  int pixelHeight() const;

  // World to camera space, the camera looking along +Z.
  glm::mat4 viewMatrix() const;
  // Camera space to OpenGL clip space (depth -1 at the near plane, +1 at the far plane).
  glm::mat4 projectionMatrix() const;
  glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * viewMatrix(); }

  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // Its view as it is now, by value.
  CameraView view() const;
  // The world point at screen.z in front of the camera under the pixel (screen.x, screen.y).
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  // From the near plane through the pixel, away from the camera.
  Ray ScreenPointToRay(const glm::vec2& screen) const;
  Ray ScreenPointToRay(const glm::vec3& screen) const {
    return ScreenPointToRay(glm::vec2(screen));
  }

  float fieldOfView = 60;                        // vertical, degrees
  float nearClipPlane = 0.3f;                    // world units
  float farClipPlane = 1000;                     // world units
  ClearFlags clearFlags = ClearFlags::Sky;       // what fills the screen behind the world
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};  // with ClearFlags::SolidColor
  int depth = 0;                                 // cameras draw in rising depth order
};

// What a camera sees with, copied out of it: enough to draw its view and place points on the
// screen without the camera or its object.
struct CameraView {
  glm::mat4 viewMatrix{1.f};        // world to camera space
  glm::mat4 projectionMatrix{1.f};  // camera space to clip space
  float fieldOfView = 60;           // vertical, degrees
  float nearClipPlane = 0.3f;
  int pixelWidth = 1, pixelHeight = 1;
  Camera::ClearFlags clearFlags = Camera::ClearFlags::Sky;
  Color backgroundColor;
  int depth = 0;

  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
};

}  // namespace engine
