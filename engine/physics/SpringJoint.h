#pragma once
// A spring between this object's Rigidbody and another body, or a fixed point in the world.
// Outside [minDistance, maxDistance] the anchors are pulled together (or pushed apart) with
// `spring` newtons per metre, slowed by `damper`. The spring is integrated implicitly, so a
// stiff spring settles instead of blowing up.
//
// When the connected body is destroyed the spring keeps pulling towards the point where that
// body's anchor last was, instead of snapping to the world origin.

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Rigidbody;

class SpringJoint : public Component {
 public:
  Ref<Rigidbody> connectedBody;              // none: connectedAnchor is a point in the world
  glm::vec3 anchor{0.f};                     // in this object's local space
  glm::vec3 connectedAnchor{0.f};            // in connectedBody's local space, or world space
  bool autoConfigureConnectedAnchor = true;  // set connectedAnchor so the spring starts at rest
  float spring = 10.f;                       // N per metre of stretch
  float damper = 0.2f;                       // N per m/s of stretching speed
  float minDistance = 0.f;                   // no force while the anchors are this far apart ...
  float maxDistance = 0.f;                   // ... up to this far

  // The world positions of the two anchors as the spring sees them.
  glm::vec3 AnchorWorld() const;
  glm::vec3 ConnectedAnchorWorld() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  bool configured_ = false;
  Ref<Rigidbody> configuredFor_;
};

}  // namespace engine
