#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
  for (Rigidbody* rb : gameObject()->GetComponents<Rigidbody>())
    if (rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

void Collider::OnEnable() { engine().System<PhysicsWorld>().Invalidate(*gameObject()); }

void Collider::OnDisable() {
  // During teardown the world may already be gone; never create one just to leave it.
  if (PhysicsWorld* world = engine().FindSystem<PhysicsWorld>()) world->Invalidate(*gameObject());
}

}  // namespace engine
