#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/BallBoxOverlap.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"

namespace engine {

namespace {

// Broadphase groups. Static and kinematic bodies only meet dynamic ones. Triggers are paired by
// the broadphase with everything (TriggerPairing) but the simulation never collides them:
// their overlaps are tested after the step, on the broadphase's pairs only.
constexpr int kDynamicGroup = 1;
constexpr int kStaticGroup = 2;
constexpr int kTriggerGroup = 4;

constexpr float kMinExtent = 1e-4f;  // shapes never collapse to nothing
constexpr float kMinMass = 1e-4f;
constexpr float kTouchDistance = 0.01f;  // a contact point this close counts as touching
constexpr float kLongestRay = 1e5f;      // "infinite" rays stop here
constexpr float kDefaultFriction = 0.6f;

btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

btTransform Pose(const glm::vec3& position, const glm::quat& rotation) {
  glm::quat q = rotation;
  const float len = glm::length(q);
  q = len > 0 && std::isfinite(len) ? q / len : glm::quat(1, 0, 0, 0);
  return btTransform(ToBt(q), ToBt(position));
}

bool Finite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The linear part of the world matrix, as localToWorld has it: every step asks this of every
// physical object, and the translations are not needed for it.
glm::mat3 WorldLinear(const Transform& t) {
  glm::mat3 m = glm::mat3_cast(t.localRotation);
  m[0] *= t.localScale.x;
  m[1] *= t.localScale.y;
  m[2] *= t.localScale.z;
  return t.parent() ? WorldLinear(*t.parent()) * m : m;
}

glm::vec3 LossyScale(const Transform& t) {
  const glm::mat3 m = WorldLinear(t);
  return {glm::length(m[0]), glm::length(m[1]), glm::length(m[2])};
}

float Extent(float v) { return std::isfinite(v) ? std::max(std::fabs(v), kMinExtent) : kMinExtent; }

std::unique_ptr<btCollisionShape> MakeShape(const Collider::Shape& s, const glm::vec3& scale) {
  using Kind = Collider::Shape::Kind;
  switch (s.kind) {
    case Kind::Sphere:
      return std::make_unique<btSphereShape>(
          Extent(s.radius * std::max({scale.x, scale.y, scale.z})));
    case Kind::Box: {
      const glm::vec3 half(Extent(s.size.x * scale.x * 0.5f), Extent(s.size.y * scale.y * 0.5f),
                           Extent(s.size.z * scale.z * 0.5f));
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      // Bullet's default margin would swallow a small box whole.
      const float smallest = std::min({half.x, half.y, half.z});
      if (smallest < 0.4f) box->setMargin(smallest * 0.1f);
      return box;
    }
    case Kind::Plane: return std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0);
    case Kind::None: break;
  }
  return nullptr;
}

float SmallestExtent(const btCollisionShape& shape) {
  if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE)
    return static_cast<const btSphereShape&>(shape).getRadius();
  if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
    const btVector3 h = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
    return std::min({h.x(), h.y(), h.z()});
  }
  return 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The world's own records. Bullet objects point to these (user pointer = Entry, user index =
// part), never to components; a record is removed from Bullet before it is freed.

namespace {

struct Part {
  Ref<Collider> collider;
  std::uint64_t colliderId = 0;
  Collider::Shape shape;
  bool trigger = false;
  glm::vec3 offset{0.f};  // the scaled center, in the object's rotated frame
  std::unique_ptr<btCollisionShape> btShape;
  std::unique_ptr<btCollisionObject> object;  // none when the part is a child of the body
  int child = -1;
};

struct Entry {
  Ref<GameObject> object;
  std::uint64_t id = 0;
  Ref<Rigidbody> rigidbody;
  bool kinematic = false;
  float mass = 0;
  glm::vec3 scale{1.f};
  glm::vec3 position{0.f};  // the pose last carried between transform and world
  glm::quat rotation{1.f, 0.f, 0.f, 0.f};
  bool moved = false;  // a static collider moved by its transform since it was built
  glm::vec3 preStepVelocity{0.f};
  std::vector<Part> parts;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;

  bool dynamic() const { return body && !kinematic; }
  bool reportsTriggers() const { return rigidbody || moved; }
};

using PairKey = std::pair<std::uint64_t, std::uint64_t>;

struct TriggerPair {
  Ref<Collider> a, b;  // a has the smaller id
};

struct ContactInfo {
  Ref<Collider> a, b;
  const Entry* entryA = nullptr;
  const Entry* entryB = nullptr;
  glm::vec3 point{0.f};
  glm::vec3 normalTowardsA{0.f};
  float distance = 0;
};

struct PhysicsEvent {
  enum class Kind { TriggerExit, TriggerEnter, CollisionEnter } kind;
  Ref<GameObject> receiver;
  Ref<Collider> other;
  Collision collision;
};

int PartIndex(const btCollisionObject* object, const btCollisionShape* shape, int childIndex) {
  if (object->getUserIndex() >= 0) return object->getUserIndex();
  // The body's compound: name the child through its shape, or through the index Bullet gives.
  if (shape && shape->getUserIndex() >= 0) return shape->getUserIndex();
  const auto* compound = static_cast<const btCompoundShape*>(object->getCollisionShape());
  if (childIndex >= 0 && childIndex < compound->getNumChildShapes())
    return compound->getChildShape(childIndex)->getUserIndex();
  return -1;
}

const Part* PartOf(const Entry* entry, int index) {
  if (!entry || index < 0 || index >= static_cast<int>(entry->parts.size())) return nullptr;
  return &entry->parts[index];
}

// Keeps the closest (or every) hit that passes the layer and trigger filter.
struct RayCollector : btCollisionWorld::RayResultCallback {
  struct Hit {
    const btCollisionObject* object;
    int child;
    float fraction;
    btVector3 normal;
  };

  unsigned mask = 0;
  bool triggers = false;
  bool all = false;
  std::vector<Hit> hits;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* entry = static_cast<const Entry*>(object->getUserPointer());
    if (!entry) return false;
    const GameObject* go = entry->object.get();
    if (!go || go->layer < 0 || go->layer >= PhysicsWorld::kLayerCount) return false;
    if (!((mask >> go->layer) & 1u)) return false;
    if (const Part* part = PartOf(entry, object->getUserIndex()))
      return part->collider && (triggers || !part->trigger);
    return entry->compound && entry->compound->getNumChildShapes() > 0;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    Hit hit{r.m_collisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1,
            static_cast<float>(r.m_hitFraction),
            normalInWorld
                ? r.m_hitNormalLocal
                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal};
    m_collisionObject = r.m_collisionObject;
    if (all) {
      hits.push_back(hit);
      return m_closestHitFraction;
    }
    if (hits.empty() || hit.fraction < hits[0].fraction) hits.assign(1, hit);
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }
};

// Everything a trigger's object overlaps, as (object, part) pairs.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* self = nullptr;
  std::vector<std::pair<const btCollisionObject*, int>> found;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object != self && object->getUserPointer() &&
           object->getUserPointer() != self->getUserPointer();
  }

  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    if (cp.getDistance() > 0) return 0;
    const bool selfFirst = w0->getCollisionObject() == self;
    const btCollisionObjectWrapper* other = selfFirst ? w1 : w0;
    const int index = selfFirst ? index1 : index0;
    found.emplace_back(other->getCollisionObject(),
                       PartIndex(other->getCollisionObject(), other->getCollisionShape(), index));
    return 0;
  }
};

// Triggers overlap whatever they touch, whatever its group; everything else keeps the groups'
// rules. Pairs are what a trigger's overlaps are looked for in.
struct TriggerPairing : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    if ((a->m_collisionFilterGroup | b->m_collisionFilterGroup) & kTriggerGroup) return true;
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) &&
           (b->m_collisionFilterGroup & a->m_collisionFilterMask);
  }
};

bool IsTriggerObject(const btCollisionObject* o) {
  return (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

// The simulation's narrow phase skips trigger pairs: they never push, and their overlaps are
// measured after the step, at the poses the bodies reached.
void SkipTriggersNearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                              const btDispatcherInfo& info) {
  const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (IsTriggerObject(a) || IsTriggerObject(b)) return;
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Whether a's bounds now meet what the broadphase last knew of b: the same candidates a query
// of a's bounds against the broadphase would find.
bool BoundsMeet(const btCollisionObject* a, const btBroadphaseProxy* b) {
  btVector3 lo, hi;
  a->getCollisionShape()->getAabb(a->getWorldTransform(), lo, hi);
  const auto* leaf = static_cast<const btDbvtProxy*>(b)->leaf;
  if (!leaf) return TestAabbAgainstAabb2(lo, hi, b->m_aabbMin, b->m_aabbMax);
  return TestAabbAgainstAabb2(lo, hi, leaf->volume.Mins(), leaf->volume.Maxs());
}

// The other object's parts when its bounds lie wholly inside a trigger box: the overlap is
// then certain and the narrow phase is not needed. False when that cannot be told from bounds.
bool PartsInsideTriggerBox(const btCollisionObject* trigger, const btCollisionObject* other,
                           std::vector<std::pair<const btCollisionObject*, int>>& found) {
  if (trigger->getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
  const btVector3 half =
      static_cast<const btBoxShape*>(trigger->getCollisionShape())->getHalfExtentsWithoutMargin();
  btVector3 lo, hi;
  other->getCollisionShape()->getAabb(other->getWorldTransform(), lo, hi);
  const btTransform& pose = trigger->getWorldTransform();
  for (int corner = 0; corner < 8; ++corner) {
    const btVector3 p((corner & 1) ? hi.x() : lo.x(), (corner & 2) ? hi.y() : lo.y(),
                      (corner & 4) ? hi.z() : lo.z());
    const btVector3 local = pose.invXform(p);
    if (std::fabs(local.x()) >= half.x() || std::fabs(local.y()) >= half.y() ||
        std::fabs(local.z()) >= half.z())
      return false;
  }
  if (other->getUserIndex() >= 0) {
    found.emplace_back(other, other->getUserIndex());
    return true;
  }
  // A body's compound: every shape of it is inside.
  const auto* compound = static_cast<const btCompoundShape*>(other->getCollisionShape());
  for (int i = 0; i < compound->getNumChildShapes(); ++i)
    found.emplace_back(other, compound->getChildShape(i)->getUserIndex());
  return true;
}

// The other object's balls (a drifting leaf, the bobber) against a trigger box by geometry,
// which costs a fraction of the narrow phase: true when each ball is clearly in or clearly
// out (those in are added to found), false to leave the whole pair to the narrow phase.
bool BallsJudgedAgainstTriggerBox(const btCollisionObject* trigger, const btCollisionObject* other,
                                  std::vector<std::pair<const btCollisionObject*, int>>& found) {
  if (trigger->getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
  const auto* box = static_cast<const btBoxShape*>(trigger->getCollisionShape());
  const glm::vec3 core = ToGlm(box->getHalfExtentsWithoutMargin());
  const float rounding = box->getMargin();
  const btTransform& pose = trigger->getWorldTransform();
  const std::size_t before = found.size();
  auto judge = [&](const btCollisionShape* shape, const btTransform& at, int part) {
    if (shape->getShapeType() != SPHERE_SHAPE_PROXYTYPE) return false;
    const float radius = static_cast<const btSphereShape*>(shape)->getRadius();
    switch (JudgeBallAgainstBox(ToGlm(pose.invXform(at.getOrigin())), radius, core, rounding)) {
      case BallBoxOverlap::Overlap: found.emplace_back(other, part); return true;
      case BallBoxOverlap::Apart: return true;
      case BallBoxOverlap::Unsure: break;
    }
    return false;
  };
  bool judged = true;
  if (other->getUserIndex() >= 0) {
    judged = judge(other->getCollisionShape(), other->getWorldTransform(), other->getUserIndex());
  } else {
    const auto* compound = static_cast<const btCompoundShape*>(other->getCollisionShape());
    for (int i = 0; i < compound->getNumChildShapes() && judged; ++i)
      judged = judge(compound->getChildShape(i),
                     other->getWorldTransform() * compound->getChildTransform(i),
                     compound->getChildShape(i)->getUserIndex());
  }
  if (!judged) found.resize(before);
  return judged;
}

}  // namespace

struct PhysicsWorld::Impl {
  std::unique_ptr<btDefaultCollisionConfiguration> config =
      std::make_unique<btDefaultCollisionConfiguration>();
  std::unique_ptr<btCollisionDispatcher> dispatcher =
      std::make_unique<btCollisionDispatcher>(config.get());
  std::unique_ptr<btDbvtBroadphase> broadphase = std::make_unique<btDbvtBroadphase>();
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver =
      std::make_unique<btSequentialImpulseConstraintSolver>();
  std::unique_ptr<btDiscreteDynamicsWorld> world = std::make_unique<btDiscreteDynamicsWorld>(
      dispatcher.get(), broadphase.get(), solver.get(), config.get());
  TriggerPairing triggerPairing;

  std::map<std::uint64_t, std::unique_ptr<Entry>> entries;  // by object id: creation order
  std::vector<std::pair<Ref<GameObject>, std::uint64_t>> dirty;
  std::vector<Ref<SpringJoint>> joints;
  std::map<PairKey, TriggerPair> triggerPairs;
  std::set<PairKey> contactPairs;
  Log* log = nullptr;
  std::set<std::uint64_t> warnedChildren;  // colliders already reported as outside their body

  Impl() {
    broadphase->getOverlappingPairCache()->setOverlapFilterCallback(&triggerPairing);
    dispatcher->setNearCallback(&SkipTriggersNearCallback);
  }

  ~Impl() {
    for (auto& [id, entry] : entries) Remove(*entry);
    entries.clear();
  }

  static Rigidbody* BodyOn(const GameObject& go) {
    for (Rigidbody* r : go.GetComponents<Rigidbody>())
      if (r->isActiveAndEnabled()) return r;
    return nullptr;
  }

  Entry* EntryOf(const GameObject& object) {
    auto it = entries.find(object.instanceId());
    return it == entries.end() ? nullptr : it->second.get();
  }

  void Remove(Entry& e) {
    for (Part& p : e.parts)
      if (p.object) world->removeCollisionObject(p.object.get());
    if (e.body) world->removeRigidBody(e.body.get());
  }

  static btVector3 Inertia(const Entry& e, float mass) {
    btVector3 inertia(0, 0, 0);
    if (mass <= 0) return inertia;
    const int n = e.compound->getNumChildShapes();
    if (n == 1 && e.compound->getChildTransform(0).getOrigin().isZero()) {
      e.compound->getChildShape(0)->calculateLocalInertia(mass, inertia);
    } else if (n > 0) {
      e.compound->calculateLocalInertia(mass, inertia);
    } else {
      // No shape: spin like a ball of half a metre rather than not at all.
      const btScalar i = 0.4f * mass * 0.25f;
      inertia.setValue(i, i, i);
    }
    return inertia;
  }

  void PlaceParts(Entry& e) {
    const btTransform pose = Pose(e.position, e.rotation);
    for (Part& p : e.parts) {
      if (!p.object) continue;
      p.object->setWorldTransform(pose * btTransform(btQuaternion::getIdentity(), ToBt(p.offset)));
      world->updateSingleAabb(p.object.get());
    }
  }

  // A body is shaped by the colliders of its own object only. One under a body's object stays
  // static and lets the body fall through the water, which is never what the scene meant.
  void WarnIfUnderABody(const GameObject& go, const std::vector<Collider*>& colliders) {
    const Transform* parent = go.transform().parent();
    const GameObject* bodyObject = nullptr;
    for (const Transform* t = parent; t && !bodyObject; t = t->parent())
      if (BodyOn(t->gameObject())) bodyObject = &t->gameObject();
    if (!bodyObject || !log) return;
    for (const Collider* c : colliders)
      if (warnedChildren.insert(c->instanceId()).second)
        log->Warning("Collider on '" + go.Path() + "' is not part of the Rigidbody of '" +
                     bodyObject->Path() + "': put it on the body's own object");
  }

  void Build(GameObject& go, bool moved) {
    Rigidbody* rb = BodyOn(go);
    std::vector<Collider*> colliders;
    for (Collider* c : go.GetComponents<Collider>())
      if (c->isActiveAndEnabled() && c->shape().kind != Collider::Shape::Kind::None)
        colliders.push_back(c);
    if (!rb && colliders.empty()) return;
    if (!rb) WarnIfUnderABody(go, colliders);

    auto e = std::make_unique<Entry>();
    e->object = &go;
    e->id = go.instanceId();
    e->rigidbody = rb;
    e->kinematic = rb && rb->isKinematic;
    e->moved = moved;
    const Transform& t = go.transform();
    // A broken transform must not reach Bullet, whose broadphase does not survive NaN.
    e->position = Finite(t.position()) ? t.position() : glm::vec3(0.f);
    e->rotation = t.rotation();
    e->scale = LossyScale(t);

    e->parts.resize(colliders.size());
    for (std::size_t i = 0; i < colliders.size(); ++i) {
      Part& p = e->parts[i];
      p.collider = colliders[i];
      p.colliderId = colliders[i]->instanceId();
      p.shape = colliders[i]->shape();
      p.trigger = colliders[i]->isTrigger;
      if (p.shape.kind != Collider::Shape::Kind::Plane) p.offset = p.shape.center * e->scale;
      p.btShape = MakeShape(p.shape, e->scale);
      p.btShape->setUserIndex(static_cast<int>(i));
    }

    const btTransform pose = Pose(e->position, e->rotation);
    if (rb) {
      e->compound = std::make_unique<btCompoundShape>(true, static_cast<int>(colliders.size()));
      float smallest = 0;
      for (Part& p : e->parts) {
        if (p.trigger || p.shape.kind == Collider::Shape::Kind::Plane) continue;
        p.child = e->compound->getNumChildShapes();
        e->compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(p.offset)),
                                   p.btShape.get());
        const float extent = SmallestExtent(*p.btShape);
        smallest = smallest == 0 ? extent : std::min(smallest, extent);
      }
      e->mass = e->kinematic ? 0 : EffectiveMass(rb->mass);
      btRigidBody::btRigidBodyConstructionInfo info(e->mass, nullptr, e->compound.get(),
                                                    Inertia(*e, e->mass));
      info.m_startWorldTransform = pose;
      info.m_friction = kDefaultFriction;
      info.m_restitution = 0;
      e->body = std::make_unique<btRigidBody>(info);
      e->body->setUserPointer(e.get());
      e->body->setUserIndex(-1);
      e->body->setFlags(e->body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
      if (e->kinematic) {
        // Without the static flag Bullet keeps computing the velocity of its motion.
        e->body->setCollisionFlags(
            (e->body->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
            btCollisionObject::CF_KINEMATIC_OBJECT);
        world->addRigidBody(e->body.get(), kStaticGroup, kDynamicGroup);
      } else {
        if (smallest > 0) {
          // A small fast body (a thrown bobber) must not pass through thin scenery.
          e->body->setCcdMotionThreshold(smallest * 0.5f);
          e->body->setCcdSweptSphereRadius(smallest * 0.4f);
        }
        e->body->setLinearVelocity(ToBt(rb->velocity_));
        e->body->setAngularVelocity(ToBt(rb->angularVelocity_));
        world->addRigidBody(e->body.get(), kDynamicGroup, kDynamicGroup | kStaticGroup);
      }
      e->body->forceActivationState(DISABLE_DEACTIVATION);
    }

    for (std::size_t i = 0; i < e->parts.size(); ++i) {
      Part& p = e->parts[i];
      if (p.child >= 0) continue;
      p.object = std::make_unique<btCollisionObject>();
      p.object->setCollisionShape(p.btShape.get());
      p.object->setUserPointer(e.get());
      p.object->setUserIndex(static_cast<int>(i));
      p.object->setFriction(kDefaultFriction);
      p.object->setWorldTransform(pose * btTransform(btQuaternion::getIdentity(), ToBt(p.offset)));
      if (p.trigger) {
        p.object->setCollisionFlags(p.object->getCollisionFlags() |
                                    btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world->addCollisionObject(p.object.get(), kTriggerGroup, 0);
      } else {
        world->addCollisionObject(p.object.get(), kStaticGroup, kDynamicGroup);
      }
    }
    entries[e->id] = std::move(e);
  }

  // Rebuilds what changed since the last call: objects whose physics components came or went,
  // colliders whose shape, trigger flag or scale changed, bodies that turned kinematic or back,
  // and whatever was destroyed.
  void Rebuild() {
    std::map<std::uint64_t, Ref<GameObject>> todo;
    for (auto& [ref, id] : dirty) todo[id] = ref;
    dirty.clear();
    for (auto& [id, entry] : entries) {
      if (todo.count(id)) continue;
      GameObject* go = entry->object.get();
      bool changed = !go || !go->activeInHierarchy() || (entry->body && !entry->rigidbody);
      if (!changed) {
        if (Rigidbody* rb = entry->rigidbody.get()) changed = rb->isKinematic != entry->kinematic;
        changed = changed || LossyScale(go->transform()) != entry->scale;
        for (const Part& p : entry->parts) {
          const Collider* c = p.collider.get();
          if (!c || c->shape() != p.shape || c->isTrigger != p.trigger) changed = true;
        }
      }
      if (changed) todo[id] = entry->object;
    }
    for (auto& [id, ref] : todo) {
      bool moved = false;
      if (auto it = entries.find(id); it != entries.end()) {
        moved = it->second->moved;
        Remove(*it->second);
        entries.erase(it);
      }
      if (GameObject* go = ref.get(); go && go->activeInHierarchy()) Build(*go, moved);
    }
  }

  // Carries moved transforms into the world. At a step, pending MovePosition/MoveRotation
  // calls are applied first.
  void SyncPoses(bool atStep) {
    for (auto& [id, entry] : entries) {
      Entry& e = *entry;
      GameObject* go = e.object.get();
      if (!go) continue;
      Transform& t = go->transform();
      Rigidbody* rb = e.rigidbody.get();
      if (rb && atStep) {
        if (rb->movePosition_) t.SetPosition(*rb->movePosition_);
        if (rb->moveRotation_) t.SetRotation(*rb->moveRotation_);
        rb->movePosition_.reset();
        rb->moveRotation_.reset();
      }
      const glm::vec3 p = t.position();
      const glm::quat q = t.rotation();
      if ((p == e.position && q == e.rotation) || !Finite(p)) continue;
      e.position = p;
      e.rotation = q;
      if (!e.body) e.moved = true;
      if (e.body) {
        const btTransform pose = Pose(p, q);
        // A kinematic body keeps its previous pose for Bullet to derive its velocity; a dynamic
        // one moved by hand is simply placed there, keeping its velocity.
        if (e.kinematic) e.body->setWorldTransform(pose);
        else e.body->setCenterOfMassTransform(pose);
        world->updateSingleAabb(e.body.get());
      }
      PlaceParts(e);
    }
  }

  void Prepare(bool atStep) {
    Rebuild();
    SyncPoses(atStep);
  }

  void PushBodies(const glm::vec3& gravity, float dt) {
    for (auto& [id, entry] : entries) {
      Entry& e = *entry;
      Rigidbody* rb = e.rigidbody.get();
      if (!e.body || !rb) continue;
      btRigidBody& body = *e.body;
      if (e.kinematic) {
        e.preStepVelocity = rb->velocity_;
      } else {
        const float mass = EffectiveMass(rb->mass);
        if (mass != e.mass) {
          e.mass = mass;
          body.setMassProps(mass, Inertia(e, mass));
          body.updateInertiaTensor();
        }
        body.setGravity(rb->useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
        const auto frozen = [&](RigidbodyConstraints c) {
          return HasConstraint(rb->constraints, c) ? 0.f : 1.f;
        };
        const glm::vec3 linearFactor(frozen(RigidbodyConstraints::FreezePositionX),
                                     frozen(RigidbodyConstraints::FreezePositionY),
                                     frozen(RigidbodyConstraints::FreezePositionZ));
        const glm::vec3 angularFactor(frozen(RigidbodyConstraints::FreezeRotationX),
                                      frozen(RigidbodyConstraints::FreezeRotationY),
                                      frozen(RigidbodyConstraints::FreezeRotationZ));
        body.setLinearFactor(ToBt(linearFactor));
        body.setAngularFactor(ToBt(angularFactor));

        // Drag as a rate, not Bullet's damping fraction (clamped to 1), so a heavy drag such as
        // a reeled-in bobber's still means "slow down fast" and never reverses the motion.
        glm::vec3 v = rb->velocity_ / (1.f + std::max(0.f, rb->drag) * dt);
        glm::vec3 w = rb->angularVelocity_ / (1.f + std::max(0.f, rb->angularDrag) * dt);
        w += rb->angularAcceleration_ * dt;
        if (!Finite(v)) v = glm::vec3(0.f);
        if (!Finite(w)) w = glm::vec3(0.f);
        v *= linearFactor;
        w *= angularFactor;
        rb->velocity_ = v;
        rb->angularVelocity_ = w;
        e.preStepVelocity = v;
        body.setLinearVelocity(ToBt(v));
        body.setAngularVelocity(ToBt(w));
        const glm::vec3 force = rb->force_ + rb->acceleration_ * mass;
        if (Finite(force)) body.applyCentralForce(ToBt(force));
        if (Finite(rb->torque_)) body.applyTorque(ToBt(rb->torque_));
        if (Finite(rb->torqueImpulse_)) body.applyTorqueImpulse(ToBt(rb->torqueImpulse_));
      }
      rb->force_ = rb->acceleration_ = rb->torque_ = rb->angularAcceleration_ = rb->torqueImpulse_ =
          glm::vec3(0.f);
    }
    // Bodies without a world entry (inactive objects) do not keep forces for later either.
  }

  // The springs, as velocity changes before the step. Backward Euler on the stretch: the new
  // relative speed v' solves v' = v - dt·w·(k·(x + dt·v') + c·v'), which stays stable for any
  // stiffness instead of overshooting the way an explicit force would.
  void ApplyJoints(float dt) {
    std::erase_if(joints, [](const Ref<SpringJoint>& j) { return !j; });
    for (auto& ref : joints) {
      SpringJoint* j = ref.get();
      if (!j || !j->isActiveAndEnabled()) continue;
      Rigidbody* rbA = BodyOn(*j->gameObject());
      Entry* ea = EntryOf(*j->gameObject());
      if (!rbA || !ea || !ea->body) continue;
      Rigidbody* rbB = j->connectedBody.get();
      Entry* eb = rbB ? EntryOf(*rbB->gameObject()) : nullptr;
      if (eb && (!eb->body || eb->rigidbody.get() != rbB)) eb = nullptr;

      if (j->autoConfigureConnectedAnchor && (!j->configured_ || j->configuredFor_.get() != rbB)) {
        j->connectedAnchor =
            rbB ? rbB->transform().InverseTransformPoint(j->AnchorWorld()) : j->AnchorWorld();
        j->configured_ = true;
        j->configuredFor_ = rbB;
      }
      const glm::vec3 pa = j->AnchorWorld();
      const glm::vec3 pb = j->ConnectedAnchorWorld();
      const glm::vec3 d = pa - pb;
      const float len = glm::length(d);
      const float lo = std::max(0.f, std::min(j->minDistance, j->maxDistance));
      const float hi = std::max({0.f, j->minDistance, j->maxDistance});
      float stretch = 0;
      if (len > hi) stretch = len - hi;
      else if (len < lo) stretch = len - lo;
      if (stretch == 0 || len < 1e-6f || !std::isfinite(len)) continue;
      const btVector3 n = ToBt(d / len);

      btRigidBody* a = ea->body.get();
      btRigidBody* b = eb ? eb->body.get() : nullptr;
      const bool moveA = !ea->kinematic;
      const bool moveB = b && !eb->kinematic;
      const btVector3 relA = ToBt(pa) - a->getCenterOfMassPosition();
      const btVector3 relB = b ? ToBt(pb) - b->getCenterOfMassPosition() : btVector3(0, 0, 0);
      const float w = (moveA ? a->computeImpulseDenominator(ToBt(pa), n) : 0.f) +
                      (moveB ? b->computeImpulseDenominator(ToBt(pb), n) : 0.f);
      if (!(w > 0)) continue;
      const btVector3 va = a->getVelocityInLocalPoint(relA);
      const btVector3 vb = b ? b->getVelocityInLocalPoint(relB) : btVector3(0, 0, 0);
      const float v = n.dot(va - vb);
      const float k = std::max(0.f, j->spring);
      const float c = std::max(0.f, j->damper);
      const float vNew = (v - dt * w * k * stretch) / (1.f + dt * w * c + dt * dt * w * k);
      const float impulse = (vNew - v) / w;
      if (moveA) a->applyImpulse(n * impulse, relA);
      if (moveB) b->applyImpulse(-n * impulse, relB);
    }
  }

  void PullBodies() {
    for (auto& [id, entry] : entries) {
      Entry& e = *entry;
      Rigidbody* rb = e.rigidbody.get();
      GameObject* go = e.object.get();
      if (!e.body || !rb || !go) continue;
      if (e.kinematic) {
        rb->velocity_ = ToGlm(e.body->getLinearVelocity());
        rb->angularVelocity_ = ToGlm(e.body->getAngularVelocity());
        continue;
      }
      const btTransform& pose = e.body->getWorldTransform();
      Transform& t = go->transform();
      t.SetPosition(ToGlm(pose.getOrigin()));
      t.SetRotation(ToGlm(pose.getRotation()));
      // Remember what the transform reads back, so rounding through a parent is not taken for
      // a move by hand at the next step.
      e.position = t.position();
      e.rotation = t.rotation();
      rb->velocity_ = ToGlm(e.body->getLinearVelocity());
      rb->angularVelocity_ = ToGlm(e.body->getAngularVelocity());
      PlaceParts(e);
    }
  }

  // The overlaps of this step, from the broadphase's pairs that have a trigger on one side:
  // bounds first, then the exact shapes at the poses the step left.
  void DetectTriggers(std::vector<PhysicsEvent>& events) {
    std::map<PairKey, TriggerPair> current;
    auto note = [&](const btCollisionObject* self, const btCollisionObject* other) {
      const auto* e = static_cast<const Entry*>(self->getUserPointer());
      const Part* p = PartOf(e, self->getUserIndex());
      if (!p || !p->collider) return;
      // Scenery resting where it was placed stays quiet: zones touching each other or the
      // water need no narrow phase at all.
      const auto* oe = static_cast<const Entry*>(other->getUserPointer());
      if (!e->reportsTriggers() && !oe->reportsTriggers()) return;
      OverlapCollector overlaps;
      overlaps.self = self;
      // A bobber deep inside a zone is the usual case, and the costliest for the narrow phase.
      if (!PartsInsideTriggerBox(self, other, overlaps.found) &&
          !BallsJudgedAgainstTriggerBox(self, other, overlaps.found))
        world->contactPairTest(const_cast<btCollisionObject*>(self),
                               const_cast<btCollisionObject*>(other), overlaps);
      for (auto& [object, index] : overlaps.found) {
        const Part* op = PartOf(oe, index);
        if (oe == e || !op || !op->collider) continue;
        const bool selfFirst = p->colliderId < op->colliderId;
        const PairKey key = selfFirst ? PairKey{p->colliderId, op->colliderId}
                                      : PairKey{op->colliderId, p->colliderId};
        current.emplace(key, selfFirst ? TriggerPair{p->collider, op->collider}
                                       : TriggerPair{op->collider, p->collider});
      }
    };
    btBroadphasePairArray& pairs = broadphase->getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
      btBroadphaseProxy* pa = pairs[i].m_pProxy0;
      btBroadphaseProxy* pb = pairs[i].m_pProxy1;
      const auto* a = static_cast<const btCollisionObject*>(pa->m_clientObject);
      const auto* b = static_cast<const btCollisionObject*>(pb->m_clientObject);
      if (!a->getUserPointer() || !b->getUserPointer() ||
          a->getUserPointer() == b->getUserPointer())
        continue;
      // Each trigger looks for what it overlaps, as a query of its own bounds would.
      if (IsTriggerObject(a) && BoundsMeet(a, pb)) note(a, b);
      if (IsTriggerObject(b) && BoundsMeet(b, pa)) note(b, a);
    }
    auto emit = [&](PhysicsEvent::Kind kind, const TriggerPair& pair) {
      Collider* a = pair.a.get();
      Collider* b = pair.b.get();
      if (a) events.push_back(PhysicsEvent{kind, a->gameObject(), pair.b, {}});
      if (b) events.push_back(PhysicsEvent{kind, b->gameObject(), pair.a, {}});
    };
    for (auto& [key, pair] : triggerPairs)
      if (!current.count(key)) emit(PhysicsEvent::Kind::TriggerExit, pair);
    for (auto& [key, pair] : current)
      if (!triggerPairs.count(key)) emit(PhysicsEvent::Kind::TriggerEnter, pair);
    triggerPairs = std::move(current);
  }

  void DetectContacts(std::vector<PhysicsEvent>& events) {
    std::map<PairKey, ContactInfo> current;
    const int manifolds = dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
      const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
      const btCollisionObject* o0 = m->getBody0();
      const btCollisionObject* o1 = m->getBody1();
      const auto* e0 = static_cast<const Entry*>(o0->getUserPointer());
      const auto* e1 = static_cast<const Entry*>(o1->getUserPointer());
      if (!e0 || !e1 || e0 == e1) continue;
      for (int k = 0; k < m->getNumContacts(); ++k) {
        const btManifoldPoint& pt = m->getContactPoint(k);
        if (pt.getDistance() > kTouchDistance) continue;
        const Part* p0 = PartOf(e0, PartIndex(o0, nullptr, pt.m_index0));
        const Part* p1 = PartOf(e1, PartIndex(o1, nullptr, pt.m_index1));
        if (!p0 || !p1 || !p0->collider || !p1->collider) continue;
        const bool first0 = p0->colliderId < p1->colliderId;
        const PairKey key = first0 ? PairKey{p0->colliderId, p1->colliderId}
                                   : PairKey{p1->colliderId, p0->colliderId};
        auto [it, added] = current.try_emplace(key);
        ContactInfo& info = it->second;
        if (!added && pt.getDistance() >= info.distance) continue;
        // Bullet's normal lies on body 1 and points towards body 0.
        const glm::vec3 n = ToGlm(pt.m_normalWorldOnB);
        info.a = first0 ? p0->collider : p1->collider;
        info.b = first0 ? p1->collider : p0->collider;
        info.entryA = first0 ? e0 : e1;
        info.entryB = first0 ? e1 : e0;
        info.normalTowardsA = first0 ? n : -n;
        info.point = (ToGlm(pt.getPositionWorldOnA()) + ToGlm(pt.getPositionWorldOnB())) * 0.5f;
        info.distance = pt.getDistance();
      }
    }
    std::set<PairKey> keys;
    for (auto& [key, info] : current) {
      keys.insert(key);
      if (contactPairs.count(key)) continue;
      Collider* a = info.a.get();
      Collider* b = info.b.get();
      if (!a || !b) continue;
      const glm::vec3 relative = info.entryB->preStepVelocity - info.entryA->preStepVelocity;
      PhysicsEvent toA{PhysicsEvent::Kind::CollisionEnter, a->gameObject(), info.b, {}};
      toA.collision = Collision{info.b,  b->gameObject(), info.entryB->rigidbody,
                                info.a,  info.point,      info.normalTowardsA,
                                relative};
      PhysicsEvent toB{PhysicsEvent::Kind::CollisionEnter, b->gameObject(), info.a, {}};
      toB.collision = Collision{info.a,   a->gameObject(), info.entryA->rigidbody,
                                info.b,   info.point,      -info.normalTowardsA,
                                -relative};
      events.push_back(std::move(toA));
      events.push_back(std::move(toB));
    }
    contactPairs = std::move(keys);
  }

  // Game code runs here: it may destroy, deactivate or add anything. Only weak handles are
  // held, and the world's records are not walked while it runs.
  static void Deliver(std::vector<PhysicsEvent>& events) {
    for (PhysicsEvent& ev : events) {
      GameObject* receiver = ev.receiver.get();
      if (!receiver || !receiver->activeInHierarchy()) continue;
      Collider* other = ev.other.get();
      if (!other) continue;
      std::vector<Ref<Component>> components;
      for (const auto& c : receiver->components()) components.push_back(c.get());
      for (auto& ref : components) {
        Component* c = ref.get();
        if (!c || !receiver->activeInHierarchy() || !ev.other) continue;
        switch (ev.kind) {
          case PhysicsEvent::Kind::TriggerExit: c->OnTriggerExit(*other); break;
          case PhysicsEvent::Kind::TriggerEnter: c->OnTriggerEnter(*other); break;
          case PhysicsEvent::Kind::CollisionEnter: c->OnCollisionEnter(ev.collision); break;
        }
      }
    }
  }

  bool Cast(const Ray& ray, float length, int layerMask, QueryTriggerInteraction triggers, bool all,
            std::vector<RaycastHit>& out) {
    RayCollector collector;
    collector.mask = static_cast<unsigned>(layerMask);
    collector.triggers = triggers == QueryTriggerInteraction::Collide;
    collector.all = all;
    collector.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    const btVector3 from = ToBt(ray.origin);
    const btVector3 to = ToBt(ray.origin + ray.direction * length);
    world->rayTest(from, to, collector);
    for (const auto& h : collector.hits) {
      const auto* entry = static_cast<const Entry*>(h.object->getUserPointer());
      const Part* part = PartOf(entry, PartIndex(h.object, nullptr, h.child));
      if (!part || !part->collider) continue;
      RaycastHit hit;
      hit.distance = h.fraction * length;
      hit.point = ray.GetPoint(hit.distance);
      glm::vec3 n = ToGlm(h.normal);
      const float nl = glm::length(n);
      n = nl > 0 ? n / nl : -ray.direction;
      hit.normal = glm::dot(n, ray.direction) > 0 ? -n : n;
      hit.collider = part->collider;
      hit.rigidbody = entry->rigidbody;
      out.push_back(std::move(hit));
    }
    return !out.empty();
  }
};

// ---------------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {
  impl_->log = &engine.log();
  layerNames_[0] = "Default";
  layerNames_[1] = "TransparentFX";
  layerNames_[2] = "Ignore Raycast";
  layerNames_[kWaterLayer] = "Water";
  layerNames_[5] = "UI";
  // A world installed after the scene was built picks up what is already there.
  for (const auto& object : engine.objects()) {
    if (!object->IsAlive()) continue;
    bool physical = false;
    for (const auto& c : object->components()) {
      if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
      if (dynamic_cast<Collider*>(c.get()) || dynamic_cast<Rigidbody*>(c.get())) physical = true;
      if (auto* joint = dynamic_cast<SpringJoint*>(c.get())) AddJoint(*joint);
    }
    if (physical) Invalidate(*object);
  }
}

PhysicsWorld::~PhysicsWorld() = default;

float PhysicsWorld::EffectiveMass(float mass) {
  return std::isfinite(mass) ? std::max(mass, kMinMass) : kMinMass;
}

int PhysicsWorld::NameToLayer(std::string_view name) const {
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i)
    if (layerNames_[i] == name) return i;
  return -1;
}

std::string PhysicsWorld::LayerToName(int layer) const {
  return layer >= 0 && layer < kLayerCount ? layerNames_[layer] : std::string();
}

bool PhysicsWorld::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) return false;
  const int existing = NameToLayer(name);
  if (existing >= 0 && existing != layer) return false;
  layerNames_[layer] = std::move(name);
  return true;
}

int PhysicsWorld::AddLayer(std::string name) {
  if (name.empty()) return -1;
  if (const int existing = NameToLayer(name); existing >= 0) return existing;
  for (int i = 8; i < kLayerCount; ++i)
    if (layerNames_[i].empty()) {
      layerNames_[i] = std::move(name);
      return i;
    }
  return -1;
}

int PhysicsWorld::GetMask(std::initializer_list<std::string_view> names) const {
  unsigned mask = 0;
  for (std::string_view name : names)
    if (const int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
  return static_cast<int>(mask);
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit* out,
                           QueryTriggerInteraction triggers) {
  const float dirLength = glm::length(ray.direction);
  if (!(maxDistance > 0) || !Finite(ray.origin) || !(dirLength > 0) || !std::isfinite(dirLength))
    return false;
  const Ray unit(ray.origin, ray.direction);
  SyncTransforms();
  const float length = std::min(maxDistance, kLongestRay);
  std::vector<RaycastHit> hits;
  if (!impl_->Cast(unit, length, layerMask, triggers, false, hits)) return false;
  // A very long ray loses precision in Bullet's float maths; cast again just past the hit.
  if (length > 1000.f && hits[0].distance + 1.f < length) {
    std::vector<RaycastHit> closer;
    if (impl_->Cast(unit, hits[0].distance + 1.f, layerMask, triggers, false, closer))
      hits = std::move(closer);
  }
  if (out) *out = std::move(hits[0]);
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  const float dirLength = glm::length(ray.direction);
  if (!(maxDistance > 0) || !Finite(ray.origin) || !(dirLength > 0) || !std::isfinite(dirLength))
    return hits;
  const Ray unit(ray.origin, ray.direction);
  SyncTransforms();
  impl_->Cast(unit, std::min(maxDistance, kLongestRay), layerMask, triggers, true, hits);
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance < b.distance;
  });
  // One hit per collider (a plane is two triangles to Bullet), the nearest.
  std::vector<RaycastHit> unique;
  for (auto& h : hits)
    if (std::none_of(unique.begin(), unique.end(),
                     [&](const RaycastHit& u) { return u.collider == h.collider; }))
      unique.push_back(std::move(h));
  return unique;
}

void PhysicsWorld::SyncTransforms() { impl_->Prepare(false); }

int PhysicsWorld::objectCount() const {
  impl_->Rebuild();
  return impl_->world->getNumCollisionObjects();
}

void PhysicsWorld::Invalidate(GameObject& object) {
  impl_->dirty.emplace_back(&object, object.instanceId());
}

void PhysicsWorld::AddJoint(SpringJoint& joint) {
  for (const auto& j : impl_->joints)
    if (j.get() == &joint) return;
  impl_->joints.emplace_back(&joint);
}

void PhysicsWorld::RemoveJoint(SpringJoint& joint) {
  std::erase_if(impl_->joints, [&](const Ref<SpringJoint>& j) { return !j || j.get() == &joint; });
}

void PhysicsWorld::ReleaseConnectedBody(Rigidbody& body) {
  for (const auto& ref : impl_->joints) {
    SpringJoint* j = ref.get();
    if (!j || j->connectedBody.get() != &body) continue;
    j->connectedAnchor = body.transform().TransformPoint(j->connectedAnchor);
    j->connectedBody = nullptr;
    j->configured_ = true;
    j->configuredFor_ = nullptr;
  }
}

void PhysicsWorld::FixedStep() {
  const float dt = engine_.clock().fixedDeltaTime;
  if (!(dt > 0)) return;
  Impl& w = *impl_;
  w.Prepare(true);
  w.PushBodies(gravity_, dt);
  w.ApplyJoints(dt);
  w.world->stepSimulation(dt, 0, dt);
  w.PullBodies();
  std::vector<PhysicsEvent> events;
  w.DetectTriggers(events);
  w.DetectContacts(events);
  Impl::Deliver(events);
}

void PhysicsWorld::EndFrame() {
  // Frees the Bullet objects of what was destroyed this frame.
  impl_->Rebuild();
}

}  // namespace engine
