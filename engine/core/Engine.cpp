#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {
Engine* current = nullptr;
}

Engine::Engine() : Engine(Options{}) {}

Engine::Engine(Options options)
    : previous_(current),
      random_(options.seed),
      prefs_(options.prefs ? std::move(options.prefs) : PreferenceStore::InMemory()),
      resources_(options.files ? ResourceStore(std::move(options.files))
                               : ResourceStore(options.dataDir)),
      developmentBuild_(options.developmentBuild),
      routines_(*this),
      delayed_(clock_),
      scenes_(*this) {
  current = this;
}

Engine::~Engine() {
  DestroyEverything();
  routines_.StopAll();
  systems_.clear();
  current = previous_;
}

Engine& Engine::Current() {
  assert(current && "no engine context");
  return *current;
}

Engine* Engine::CurrentOrNull() { return current; }

void Engine::SetPreferenceStore(std::unique_ptr<PreferenceStore> prefs) {
  prefs_ = prefs ? std::move(prefs) : PreferenceStore::InMemory();
}

// ---------------------------------------------------------------------------------------------
// The frame.

// The whole frame, phase by phase and system by system. The order is written here and only
// here; a system's slot (EngineSystem.h) says where it belongs, never when it was made.
void Engine::Step(double realDelta) {
  clock_.BeginFrame(realDelta);

  // ---- Begin: the world outside reaches the game ----------------------------------------
  // Input first: everything after it, Start included, reads this frame's keys and pointers.
  RunSystems(SystemSlot::Input, &EngineSystem::BeginFrame);
  // Worker threads' answers before the messages they may post to scene objects.
  RunSystems(SystemSlot::PlatformPump, &EngineSystem::BeginFrame);
  RunSystems(SystemSlot::SceneMessages, &EngineSystem::BeginFrame);
  // Sound changed between frames (by the front end, a test) has played for this frame's time.
  RunSystems(SystemSlot::Audio, &EngineSystem::BeginFrame);
  RunSystems(SystemSlot::Other, &EngineSystem::BeginFrame);
  RunPendingStarts();

  // ---- Fixed steps owed (none while the time scale is 0) ---------------------------------
  const int steps = clock_.TakeFixedSteps();
  for (int i = 0; i < steps; ++i) {
    clock_.AdvanceFixedTime();
    clock_.SetInFixedStep(true);
    ForEachLive(&Component::FixedUpdate);
    // After FixedUpdate: forces and moves set there act in this very step; trigger and
    // contact callbacks come from inside it, with the world settled.
    RunSystems(SystemSlot::Physics, &EngineSystem::FixedStep);
    RunSystems(SystemSlot::Other, &EngineSystem::FixedStep);
    clock_.SetInFixedStep(false);
  }

  // ---- Update ----------------------------------------------------------------------------
  // Components enabled by a fixed step's callbacks start before their first Update.
  RunPendingStarts();
  ForEachLive(&Component::Update);
  routines_.Tick();
  delayed_.Tick();
  RunSystems(SystemSlot::NetworkTime, &EngineSystem::Update);
  RunSystems(SystemSlot::AdOverlay, &EngineSystem::Update);
  // The event system after every Start and Update: a listener added there hears this
  // frame's click. It asks the layout to be current before it hit-tests.
  RunSystems(SystemSlot::UiEvents, &EngineSystem::Update);
  // Tweens after the clicks that start them, so a tween begun by a click moves this frame.
  RunSystems(SystemSlot::Tweens, &EngineSystem::Update);
  RunSystems(SystemSlot::Other, &EngineSystem::Update);

  // ---- Late update -----------------------------------------------------------------------
  ForEachLive(&Component::LateUpdate);
  RunSystems(SystemSlot::Other, &EngineSystem::LateUpdate);
  // Layout once, after every script and handler of the frame has changed the UI: the draw
  // list after the frame and the next frame's hit tests read this result.
  RunSystems(SystemSlot::UiLayout, &EngineSystem::LateUpdate);

  // ---- End: deferred destruction, scene changes ------------------------------------------
  for (auto& t : timedDestroys_)
    if (t.object && clock_.time() >= t.due) {
      Destroy(t.object.get());
      t.object.reset();
    }
  std::erase_if(timedDestroys_, [](const TimedDestroy& t) { return !t.object; });
  // Destruction last: every hook above could still reach what is destroyed this frame.
  FlushDestroys();
  scenes_.ProcessLoads();
  Compact();
  // Physics frees the Bullet objects of what was destroyed; audio stops destroyed sources.
  RunSystems(SystemSlot::Physics, &EngineSystem::EndFrame);
  RunSystems(SystemSlot::Audio, &EngineSystem::EndFrame);
  RunSystems(SystemSlot::Other, &EngineSystem::EndFrame);
}

void Engine::SetApplicationPaused(bool paused) {
  for (std::size_t i = 0, n = components_.size(); i < n; ++i)
    if (Component* c = components_[i]; c && c->awoken_ && !c->destroyed_)
      c->OnApplicationPause(paused);
  // A paused app may be killed without another word (a phone in the background): whatever
  // the pause callbacks wrote reaches the disk now.
  if (paused) prefs_->Save();
}

void Engine::Quit() {
  for (std::size_t i = 0, n = components_.size(); i < n; ++i)
    if (Component* c = components_[i]; c && c->awoken_ && !c->destroyed_) c->OnApplicationQuit();
  prefs_->Save();
}

void Engine::ForEachLive(void (Component::*hook)()) {
  // Components added during the pass wait for the next frame; removals only happen at the end
  // of the frame, so the pointers stay valid throughout.
  for (std::size_t i = 0, n = components_.size(); i < n; ++i) {
    Component* c = components_[i];
    if (c && c->live_ && !Doomed(*c)) (c->*hook)();
  }
}

bool Engine::Doomed(const Component& c) {
  // Waiting for its destruction at the end of the frame: a duplicate that removes itself in
  // Awake must not go on to start or update.
  return c.pendingDestroy_ || c.gameObject()->pendingDestroy_;
}

void Engine::RunPendingStarts() {
  std::vector<Ref<Component>> batch;
  batch.swap(pendingStart_);
  for (auto& ref : batch) {
    Component* c = ref.get();
    if (!c || c->started_ || !c->live_ || Doomed(*c)) continue;
    c->started_ = true;
    c->Start();
  }
}

void Engine::AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system) {
  auto it = systemIndex_.find(type);
  if (it != systemIndex_.end()) {
    systems_[it->second] = std::move(system);
    return;
  }
  systemIndex_[type] = systems_.size();
  systems_.push_back(std::move(system));
}

void Engine::RunSystems(SystemSlot slot, void (EngineSystem::*hook)()) {
  // By index: a hook may make another system, which joins from the next call on.
  for (std::size_t i = 0; i < systems_.size(); ++i)
    if (systems_[i]->slot() == slot) (systems_[i].get()->*hook)();
}

// ---------------------------------------------------------------------------------------------
// Objects and the component lifecycle.

GameObject* Engine::CreateGameObject(std::string name, GameObject* parent) {
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject* raw = object.get();
  raw->scene_ = &scenes_.GetActiveScene();
  objects_.push_back(std::move(object));
  OnHierarchyChanged();
  if (parent) raw->transform().SetParent(&parent->transform(), false);
  return raw;
}

void Engine::OnComponentAttached(Component& c) {
  ++componentsVersion_;
  components_.push_back(&c);
  if (building_ > 0) {
    pendingAwake_.push_back(&c);
    return;
  }
  if (c.gameObject()->activeInHierarchy()) Awaken(c);
}

void Engine::Awaken(Component& c) {
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  // Awake may have disabled the component or deactivated its object.
  if (c.enabled_ && !c.live_ && !c.destroyed_ && c.gameObject()->activeInHierarchy()) {
    c.live_ = true;
    c.OnEnable();
    if (!c.started_) pendingStart_.push_back(&c);
  }
}

void Engine::ActivateTree(GameObject& object) {
  if (building_ > 0 || object.pendingDestroy_) return;
  // Copy: an Awake may add components or children.
  std::vector<Ref<Component>> comps;
  for (const auto& c : object.components_) comps.push_back(c.get());
  for (auto& ref : comps)
    if (Component* c = ref.get(); c && object.activeInHierarchy()) Awaken(*c);
  std::vector<Ref<GameObject>> children;
  for (Transform* t : object.transform().children()) children.push_back(&t->gameObject());
  for (auto& ref : children)
    if (GameObject* child = ref.get(); child && child->activeSelf_ && object.activeInHierarchy())
      ActivateTree(*child);
}

void Engine::DeactivateTree(GameObject& object) {
  for (Transform* t : object.transform().children())
    if (t->gameObject().activeSelf_) DeactivateTree(t->gameObject());
  for (const auto& c : object.components_) Disable(*c);
  routines_.StopObject(object);
}

void Engine::Enable(Component& c) {
  if (building_ > 0 || !c.gameObject()->activeInHierarchy()) return;
  if (!c.awoken_) return;  // waits for its object's activation
  Awaken(c);
}

void Engine::Disable(Component& c) {
  if (!c.live_) return;
  c.live_ = false;
  c.OnDisable();
}

void Engine::Destroy(GameObject* object) {
  if (!object || !object->IsAlive() || object->pendingDestroy_) return;
  object->pendingDestroy_ = true;
  destroyObjects_.push_back(object);
}

void Engine::Destroy(Component* component) {
  if (!component || !component->IsAlive() || component->pendingDestroy_) return;
  component->pendingDestroy_ = true;
  destroyComponents_.push_back(component);
}

void Engine::Destroy(GameObject* object, float delaySeconds) {
  if (!object) return;
  if (delaySeconds <= 0) return Destroy(object);
  timedDestroys_.push_back(TimedDestroy{object, clock_.time() + delaySeconds});
}

void Engine::FlushDestroys() {
  // OnDestroy may destroy more; keep going until the queues are empty.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    std::vector<Ref<Component>> comps;
    comps.swap(destroyComponents_);
    for (auto& ref : comps)
      if (Component* c = ref.get()) DestroyComponentNow(*c);
    std::vector<Ref<GameObject>> objs;
    objs.swap(destroyObjects_);
    for (auto& ref : objs)
      if (GameObject* o = ref.get()) DestroyNow(*o);
  }
}

void Engine::DestroyComponentNow(Component& c) {
  Disable(c);
  if (c.awoken_ && !c.destroyed_) {
    c.destroyed_ = true;
    c.OnDestroy();
  }
  c.destroyed_ = true;
  routines_.StopComponent(c);
  delayed_.CancelAll(c);
  c.MarkDead();
  std::replace(components_.begin(), components_.end(), &c, static_cast<Component*>(nullptr));
  componentsDirty_ = true;
  GameObject& owner = *c.gameObject();
  std::erase_if(owner.components_,
                [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
  owner.ForgetLookups();
  ++componentsVersion_;
}

void Engine::DestroyNow(GameObject& object) {
  if (!object.IsAlive()) return;
  if (object.activeInHierarchy()) DeactivateTree(object);

  std::vector<GameObject*> tree;
  std::vector<Transform*> stack{&object.transform()};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    tree.push_back(&t->gameObject());
    for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.push_back(*it);
  }
  for (GameObject* o : tree) {
    o->pendingDestroy_ = true;
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.awoken_ && !c.destroyed_) {
        c.destroyed_ = true;
        c.OnDestroy();
      }
      c.destroyed_ = true;
    }
  }
  for (GameObject* o : tree) {
    routines_.StopObject(*o);
    for (const auto& c : o->components_) {
      routines_.StopComponent(*c);
      delayed_.CancelAll(*c);
      c->MarkDead();
    }
    o->MarkDead();
  }
  for (Component*& slot : components_)
    if (slot && !slot->IsAlive()) slot = nullptr;
  componentsDirty_ = true;
  object.transform().DetachFromParent();
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o->IsAlive(); });
  // The type lists and the roots may hold what was just freed.
  ++componentsVersion_;
  OnHierarchyChanged();
}

void Engine::Compact() {
  if (!componentsDirty_) return;
  std::erase(components_, nullptr);
  componentsDirty_ = false;
}

void Engine::EndSceneBuild(Scene& scene) {
  if (--building_ > 0) return;
  std::vector<Ref<Component>> batch;
  batch.swap(pendingAwake_);
  for (auto& ref : batch)
    if (Component* c = ref.get(); c && c->gameObject()->activeInHierarchy()) Awaken(*c);
  for (auto& system : systems_) system->SceneLoaded(scene);
}

void Engine::DestroySceneObjects(const Scene& scene) {
  std::vector<Ref<GameObject>> roots;
  for (const auto& o : objects_)
    if (o->IsAlive() && o->scene() == &scene && !o->transform().parent()) roots.push_back(o.get());
  for (auto& ref : roots)
    if (GameObject* o = ref.get()) DestroyNow(*o);
  FlushDestroys();
  Compact();
}

void Engine::DestroyEverything() {
  std::vector<Ref<GameObject>> roots;
  for (const auto& o : objects_)
    if (!o->transform().parent()) roots.push_back(o.get());
  for (auto& ref : roots)
    if (GameObject* o = ref.get()) DestroyNow(*o);
  FlushDestroys();
  objects_.clear();
  components_.clear();
  ++componentsVersion_;
  OnHierarchyChanged();
}

// ---------------------------------------------------------------------------------------------
// Lookup.

namespace {

GameObject* FindIn(const std::vector<GameObject*>& roots,
                   const std::vector<std::unique_ptr<GameObject>>& objects, std::string_view path,
                   bool includeInactive) {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (GameObject* o : roots) {
    if (!o->IsAlive() || o->name() != head) continue;
    GameObject* found = o;
    if (slash != std::string_view::npos) {
      Transform* t = o->transform().Find(path.substr(slash + 1));
      found = t ? &t->gameObject() : nullptr;
    }
    if (found && (includeInactive || found->activeInHierarchy())) return found;
  }
  if (slash == std::string_view::npos) {
    // A bare name matches any object, as a search by name does.
    for (const auto& o : objects)
      if (o->IsAlive() && o->name() == path && (includeInactive || o->activeInHierarchy()))
        return o.get();
  }
  return nullptr;
}

}  // namespace

const std::vector<GameObject*>& Engine::Roots() const {
  if (rootsVersion_ != hierarchyVersion_) {
    roots_.clear();
    for (const auto& o : objects_)
      if (!o->transform().parent()) roots_.push_back(o.get());
    rootsVersion_ = hierarchyVersion_;
  }
  return roots_;
}

GameObject* Engine::Find(std::string_view path) const {
  return FindIn(Roots(), objects_, path, false);
}

GameObject* Engine::FindIncludingInactive(std::string_view path) const {
  return FindIn(Roots(), objects_, path, true);
}

}  // namespace engine
