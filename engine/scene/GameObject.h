#pragma once
// A scene object: a name, a transform in the hierarchy, an active flag, a tag and a layer,
// and the components that give it behaviour. The engine owns every object; game code creates
// them through the engine (or GameObject::Create) and holds them through Ref.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

class Component;
class Engine;
class Scene;

namespace detail {
std::size_t NextComponentTypeId();
// A small number per looked-up type, so that look-ups compare integers, not type names.
template <class T>
std::size_t ComponentTypeId() {
  static const std::size_t id = NextComponentTypeId();
  return id;
}
}  // namespace detail

class GameObject final : public Object {
 public:
  // Creates an object in the active scene of the current engine, under parent if given.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);

  ~GameObject() override;

  Engine& engine() const { return *engine_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  std::string tag = "Untagged";
  int layer = 0;
  bool CompareTag(std::string_view t) const { return tag == t; }

  // Adds a component; on an active object its Awake and OnEnable run before this returns
  // (during a scene build, once the builder has finished).
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }

  // Look-ups are answered from a per-object table by type, filled on first use and emptied
  // when a component comes or goes, so the frame's look-ups cast nothing.
  template <class T>
  T* GetComponent() const {
    for (const Match& m : MatchesOf<T>())
      if (m.object->IsAlive()) return static_cast<T*>(m.as);
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const Match& m : MatchesOf<T>())
      if (m.object->IsAlive()) out.push_back(static_cast<T*>(m.as));
    return out;
  }

  // Each T in attach order, without gathering them into a vector first; fn must not add or
  // remove components (the walks of the UI call this for every object, every frame).
  template <class T, class Fn>
  void ForEachComponent(Fn&& fn) const {
    for (const Match& m : MatchesOf<T>())
      if (m.object->IsAlive()) fn(static_cast<T*>(m.as));
  }

  // Depth first, this object first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children())
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }

  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // "Root/Child/Grandchild" from the scene root down to this object.
  std::string Path() const;

 private:
  friend class Engine;
  friend class Transform;
  friend class SceneManager;
  GameObject(Engine& engine, std::string name);

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_.children())
      child->gameObject().CollectInChildren(out, includeInactive);
  }

  void Attach(std::unique_ptr<Component> component);
  void OnParentChanged();

  struct Match {
    const Object* object;  // the component, for its life
    void* as;              // the component as the looked-up type
  };
  static const Object* AsObject(const Component* component);
  struct Lookup {
    std::size_t type;
    std::vector<Match> matches;  // in attach order
  };

  template <class T>
  const std::vector<Match>& MatchesOf() const {
    const std::size_t type = detail::ComponentTypeId<T>();
    for (const Lookup& l : lookups_)
      if (l.type == type) return l.matches;
    Lookup& l = lookups_.emplace_back(Lookup{type, {}});
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) l.matches.push_back(Match{AsObject(c.get()), t});
    return l.matches;
  }
  void ForgetLookups() { lookups_.clear(); }

  Engine* engine_;
  Transform transform_;
  Scene* scene_ = nullptr;
  bool activeSelf_ = true;
  bool pendingDestroy_ = false;
  std::vector<std::unique_ptr<Component>> components_;
  mutable std::vector<Lookup> lookups_;
};

// Shows or hides a wired scene object; one never wired, or destroyed since, is left alone, as a
// scene built without it is meant to run on.
inline void SetActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace engine
