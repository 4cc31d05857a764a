#pragma once
// The physics of a run, over Bullet: one dynamics world stepped once per engine fixed step
// (so nothing moves while the time scale is 0), the two-way sync between transforms and
// bodies, trigger and contact callbacks, named layers and ray casts.
//
// Each fixed step: bodies and colliders changed since the last step are rebuilt; moved
// transforms are carried into the world (static and kinematic colliders follow them, a dynamic
// body moved by hand is placed there); velocities, forces, drag and springs are applied; the
// world steps; dynamic bodies write their pose back to their transforms; then, with the world
// settled, OnTriggerExit, OnTriggerEnter and OnCollisionEnter go to every component of both
// objects (disabled components included, as the editor's scripts expect; inactive objects
// receive nothing).
//
// Trigger rule: a pair reports when at least one side has a Rigidbody or has been moved by its
// transform, so scenery that merely overlaps where it was placed stays quiet. A collider that
// leaves the world (disabled, deactivated) ends its overlaps: the one that stays gets
// OnTriggerExit at the next step, unless the one that left has been destroyed meanwhile.
//
// The world keeps no pointer to a component: Bullet objects point to records of the world's
// own, and those records hold weak handles, so destroying anything at any time is safe.

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Engine;
class GameObject;
class Rigidbody;
class SpringJoint;

class PhysicsWorld : public EngineSystem {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr int kDefaultLayer = 0;
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr int kWaterLayer = 4;
  static constexpr int kAllLayers = ~0;
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  glm::vec3 gravity() const { return gravity_; }
  void SetGravity(const glm::vec3& g) { gravity_ = g; }

  // Layers 0..31. Registered from the start: 0 "Default", 1 "TransparentFX", 2 "Ignore
  // Raycast", 4 "Water", 5 "UI"; the rest are free for the game.
  int NameToLayer(std::string_view name) const;  // -1 when no layer has that name
  std::string LayerToName(int layer) const;      // "" when out of range or unnamed
  // Names a layer; false when out of range or when another layer already has the name.
  bool SetLayerName(int layer, std::string name);
  // Names the first free layer from 8 up; its number, or -1 when all are taken.
  int AddLayer(std::string name);
  // Bit mask of the named layers; unknown names add nothing.
  int GetMask(std::initializer_list<std::string_view> names) const;
  template <class... Names>
  int GetMask(const Names&... names) const {
    return GetMask({std::string_view(names)...});
  }

  // The nearest collider along the ray within maxDistance whose object's layer is in
  // layerMask. Triggers are skipped unless asked for. Rays starting inside a collider do not
  // hit it. out may be null.
  bool Raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
               RaycastHit* out = nullptr,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  bool Raycast(const Ray& ray, RaycastHit& out, float maxDistance = kInfinity,
               int layerMask = kDefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore) {
    return Raycast(ray, maxDistance, layerMask, &out, triggers);
  }
  // Every collider along the ray, one hit each, nearest first.
  std::vector<RaycastHit> RaycastAll(
      const Ray& ray, float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);

  // Carries changed components and moved transforms into the world now; queries do this by
  // themselves.
  void SyncTransforms();

  // Number of Bullet objects in the world (bodies, static colliders, triggers).
  int objectCount() const;

  // Called by the physics components.
  void Invalidate(GameObject& object);  // its colliders or body changed
  void AddJoint(SpringJoint& joint);
  void RemoveJoint(SpringJoint& joint);
  void ReleaseConnectedBody(Rigidbody& body);  // the body is being destroyed
  static float EffectiveMass(float mass);

  SystemSlot slot() const override { return SystemSlot::Physics; }
  void FixedStep() override;
  void EndFrame() override;

 private:
  struct Impl;

  Engine& engine_;
  glm::vec3 gravity_{0.f, -9.81f, 0.f};
  std::string layerNames_[kLayerCount];
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
