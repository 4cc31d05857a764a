#pragma once
// A service that takes part in the frame (physics, input, tweens, particles, audio). Systems
// run in the order they were created, at fixed points of Engine::Step.

namespace engine {

class Scene;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void BeginFrame() {}    // before anything else: input for this frame is settled
  virtual void FixedStep() {}     // after the components' FixedUpdate, once per fixed step
  virtual void Update() {}        // after Update, routines and delayed calls
  virtual void LateUpdate() {}    // after LateUpdate
  virtual void EndFrame() {}      // after deferred destroys and scene loads
  virtual void SceneLoaded(Scene&) {}
};

}  // namespace engine
