#pragma once
// A service that takes part in the frame (input, physics, the UI, tweens, audio, platform
// hand-overs). Each system says which slot of the frame it fills; Engine::Step runs the slots
// in the order it names them, so the order never depends on which system was made first.

namespace engine {

class Scene;

// One slot per engine system. A system made outside the engine (the game's own) is Other: it
// runs after the engine's systems of each phase, in the order those were made.
enum class SystemSlot {
  Input,          // the devices' queued events become this frame's state
  PlatformPump,   // answers of worker threads and platform callbacks, on the main thread
  SceneMessages,  // named messages posted to scene objects
  NetworkTime,    // network time answers
  AdOverlay,      // the stand-in ad's countdown
  Physics,        // the fixed step, trigger and contact callbacks
  UiLayout,       // layout groups place their children
  UiEvents,       // pointer input becomes UI events
  Tweens,         // tweens advance
  Audio,          // sources reach the sound backend
  Other,
};

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual SystemSlot slot() const { return SystemSlot::Other; }
  virtual void BeginFrame() {}  // before anything else: input for this frame is settled
  virtual void FixedStep() {}   // after the components' FixedUpdate, once per fixed step
  virtual void Update() {}      // after Update, routines and delayed calls
  virtual void LateUpdate() {}  // after LateUpdate
  virtual void EndFrame() {}    // after deferred destroys and scene loads
  virtual void SceneLoaded(Scene&) {}
};

}  // namespace engine
