#pragma once
// Look control: the on-screen joystick turns and tilts the view, smoothed and limited, while
// the rig is idle. Aiming the cast is done this way.

#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json_fwd.hpp>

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
  // Folds one turn off an angle beyond +-360, then clamps it to [min, max].
  static float ClampAngle(float angle, float min, float max);

  // active, yaw (rotationX) and pitch (rotationY), for the script driver.
  std::optional<nlohmann::json> DescribeState() const override;

  bool isActive = true;
  engine::Ref<engine::Camera> FPSCamera;        // held for the scene; the control never reads it
  engine::Ref<engine::GameObject> m_transform;  // whose local rotation is set
  float RotationMult = 10.f;                    // degrees per second per unit of deflection
  float minimumX = -360.f;                      // turn about the vertical axis, degrees
  float maximumX = 360.f;
  float minimumY = -60.f;  // tilt, degrees
  float maximumY = 60.f;
  float rotationX = 0.f;                           // smoothed turn now applied
  float rotationY = 0.f;                           // smoothed tilt now applied
  float rotationXtemp = 0.f;                       // turn the joystick has asked for
  float rotationYtemp = 0.f;                       // tilt the joystick has asked for
  glm::quat originalRotation{1.f, 0.f, 0.f, 0.f};  // own local rotation on Start
  float sensitivityXMult = 1.f;
  float sensitivityYMult = 1.f;
  engine::Ref<engine::GameObject> JoystickGO;  // shown only while the control is active
  float x = 0.f;                               // this frame's joystick step, degrees
  float y = 0.f;
};
