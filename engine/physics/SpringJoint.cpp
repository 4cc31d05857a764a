#include "engine/physics/SpringJoint.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

glm::vec3 SpringJoint::AnchorWorld() const { return transform().TransformPoint(anchor); }

glm::vec3 SpringJoint::ConnectedAnchorWorld() const {
  if (Rigidbody* body = connectedBody.get())
    return body->transform().TransformPoint(connectedAnchor);
  return connectedAnchor;
}

void SpringJoint::OnEnable() {
  configured_ = false;
  engine().System<PhysicsWorld>().AddJoint(*this);
}

void SpringJoint::OnDisable() {
  if (PhysicsWorld* world = engine().FindSystem<PhysicsWorld>()) world->RemoveJoint(*this);
}

}  // namespace engine
