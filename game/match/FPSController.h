#pragma once
// Look control: the on-screen joystick turns and tilts the view, smoothed and limited, while
// the rig is idle. Aiming the cast is done this way.

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
}  // namespace engine

class FPSController : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  // Also shows or hides the joystick.
  void SetActiveControl(bool isActive);
  static float ClampAngle(float angle, float min, float max);

  bool isActive = true;
  engine::Ref<engine::Camera> FPSCamera;
  engine::Ref<engine::GameObject> m_transform;  // whose local rotation is set
  float RotationMult = 10.f;                    // degrees per second per unit of deflection
  float minimumX = -360.f;
  float maximumX = 360.f;
  float minimumY = -60.f;
  float maximumY = 60.f;
  float rotationX = 0.f;
  float rotationY = 0.f;
  float rotationXtemp = 0.f;
  float rotationYtemp = 0.f;
  glm::quat originalRotation{1.f, 0.f, 0.f, 0.f};  // own local rotation on Start
  float sensitivityXMult = 1.f;
  float sensitivityYMult = 1.f;
  engine::Ref<engine::GameObject> JoystickGO;
  float x = 0.f;
  float y = 0.f;
};
