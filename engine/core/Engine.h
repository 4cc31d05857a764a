#pragma once
// The engine context: clock, random source, log, preference store, resources, scenes, the
// object registry and the frame loop. One context per run; tests make their own and step it.
//
// The frame contract (Step, which names every phase and system in order):
//   1. the clock advances; input settles, platform answers and scene messages arrive
//   2. Start for components enabled since the last frame, before any of their updates
//   3. fixed steps owed (0.02 s of game time each; none while the time scale is 0):
//      FixedUpdate, then physics and its trigger/contact callbacks
//   4. Update; then routines resume, delayed calls fire; the event system dispatches the
//      frame's pointer input; tweens advance
//   5. LateUpdate; then the UI layout, once, for drawing and the next frame's hit tests
//   6. deferred destroys (OnDisable, OnDestroy), then a requested scene load, systems end frame
// Awake runs when a component is added to an active object (after the builder, during a scene
// build); a component on an inactive object wakes when the object first becomes active.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Screen.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/ResourceStore.h"

namespace engine {

class Engine {
 public:
  struct Options {
    std::uint32_t seed = 1;
    bool developmentBuild = false;
    // The game's data: the front end's file source, or plain files under dataDir; neither
    // means no data (most unit tests need none).
    std::shared_ptr<const FileSource> files;
    std::filesystem::path dataDir;
    std::unique_ptr<PreferenceStore> prefs;  // an in-memory store when empty
  };

  Engine();
  explicit Engine(Options options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The context of code that has no object at hand (static helpers of the game).
  static Engine& Current();
  static Engine* CurrentOrNull();

  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  Random& random() { return random_; }
  Log& log() { return log_; }
  PreferenceStore& prefs() { return *prefs_; }
  void SetPreferenceStore(std::unique_ptr<PreferenceStore> prefs);
  ResourceStore& resources() { return resources_; }
  SceneManager& scenes() { return scenes_; }
  RoutineScheduler& routines() { return routines_; }
  DelayedCalls& delayedCalls() { return delayed_; }

  bool isDevelopmentBuild() const { return developmentBuild_; }
  void SetDevelopmentBuild(bool dev) { developmentBuild_ = dev; }

  // The drawing surface; the front end updates it when the window changes.
  Screen& screen() { return screen_; }

  // The device's language, spelled as the game's language files are named ("English").
  const std::string& systemLanguage() const { return systemLanguage_; }
  void SetSystemLanguage(std::string language) { systemLanguage_ = std::move(language); }

  // One frame of realDelta seconds of real time.
  void Step(double realDelta);
  // The application pauses or resumes (focus lost, app sent to the background); a pause
  // saves the preference store after the pause callbacks.
  void SetApplicationPaused(bool paused);
  // The application quits: quit callbacks, then the preference store is saved.
  void Quit();
  // Game code asks to leave; the front end ends its loop when it sees this.
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Objects.
  GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  void Destroy(GameObject* object, float delaySeconds);
  // An active object by name or by "Root/Child" path.
  GameObject* Find(std::string_view path) const;
  GameObject* FindIncludingInactive(std::string_view path) const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  // In object creation order, then attach order on each object. Answered from a list per type
  // of the objects that carry one, made on first use and again after a component came or went,
  // so that the game's per-frame searches do not walk every object of the scene.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (GameObject* o : ObjectsWith<T>()) {
      if (!o->IsAlive() || (!includeInactive && !o->activeInHierarchy())) continue;
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (GameObject* o : ObjectsWith<T>()) {
      if (!o->IsAlive() || (!includeInactive && !o->activeInHierarchy())) continue;
      for (T* t : o->GetComponents<T>()) out.push_back(t);
    }
    return out;
  }

  // Systems are made on first use; a test may install its own beforehand.
  template <class T>
  T& System() {
    if (T* found = FindSystem<T>()) return *found;
    auto made = std::make_unique<T>(*this);
    T* raw = made.get();
    AddSystem(typeid(T), std::move(made));
    return *raw;
  }
  template <class T>
  T* FindSystem() const {
    auto it = systemIndex_.find(typeid(T));
    return it == systemIndex_.end() ? nullptr : static_cast<T*>(systems_[it->second].get());
  }
  template <class T>
  T& SetSystem(std::unique_ptr<T> system) {
    T* raw = system.get();
    AddSystem(typeid(T), std::move(system));
    return *raw;
  }

  // Platform services behind interfaces (network time, ads, notifications ...).
  template <class T>
  T* Service() const {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  template <class T>
  void SetService(std::shared_ptr<T> service) {
    services_[typeid(T)] = std::shared_ptr<void>(std::move(service));
  }

 private:
  friend class GameObject;
  friend class Component;
  friend class SceneManager;

  // The objects (alive when it was made) that carry a T, in creation order. Valid until the
  // next attach or removal of a component, or the next freeing of objects: each counts up
  // componentsVersion_, which the list is checked against.
  template <class T>
  const std::vector<GameObject*>& ObjectsWith() const {
    const std::size_t type = detail::ComponentTypeId<T>();
    if (type >= byType_.size()) byType_.resize(type + 1);
    TypeIndex& index = byType_[type];
    if (index.version != componentsVersion_) {
      index.objects.clear();
      for (const auto& o : objects_)
        if (o->IsAlive() && o->GetComponent<T>()) index.objects.push_back(o.get());
      index.version = componentsVersion_;
    }
    return index.objects;
  }
  // The root objects in creation order, remade after objects were made, freed or re-parented.
  const std::vector<GameObject*>& Roots() const;
  void OnHierarchyChanged() { ++hierarchyVersion_; }

  void AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system);
  void RunSystems(SystemSlot slot, void (EngineSystem::*hook)());

  void OnComponentAttached(Component& component);
  void Awaken(Component& component);
  void ActivateTree(GameObject& object);
  void DeactivateTree(GameObject& object);
  void Enable(Component& component);
  void Disable(Component& component);
  static bool Doomed(const Component& component);
  void RunPendingStarts();
  void ForEachLive(void (Component::*hook)());
  void FlushDestroys();
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void Compact();
  void BeginSceneBuild() { ++building_; }
  void EndSceneBuild(Scene& scene);
  void DestroySceneObjects(const Scene& scene);
  void DestroyEverything();

  Engine* previous_;
  Clock clock_;
  Random random_;
  Log log_;
  std::unique_ptr<PreferenceStore> prefs_;
  ResourceStore resources_;
  bool developmentBuild_;
  std::string systemLanguage_ = "English";
  Screen screen_;
  bool quitRequested_ = false;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // every attached component, in attach order
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<Component>> pendingAwake_;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  struct TimedDestroy {
    Ref<GameObject> object;
    double due;
  };
  std::vector<TimedDestroy> timedDestroys_;
  int building_ = 0;
  bool componentsDirty_ = false;

  struct TypeIndex {
    std::uint64_t version = 0;
    std::vector<GameObject*> objects;
  };
  std::uint64_t componentsVersion_ = 1;
  mutable std::vector<TypeIndex> byType_;  // by detail::ComponentTypeId
  std::uint64_t hierarchyVersion_ = 1;
  mutable std::uint64_t rootsVersion_ = 0;
  mutable std::vector<GameObject*> roots_;

  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::unordered_map<std::type_index, std::size_t> systemIndex_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;

  // Declared last: they hold references to the members above.
  RoutineScheduler routines_;
  DelayedCalls delayed_;
  SceneManager scenes_;
};

}  // namespace engine
