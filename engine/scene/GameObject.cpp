#include "engine/scene/GameObject.h"

#include <atomic>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"

namespace engine {

std::size_t detail::NextComponentTypeId() {
  static std::atomic<std::size_t> next{0};
  return ++next;
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  return Engine::Current().CreateGameObject(std::move(name), parent);
}

GameObject::GameObject(Engine& engine, std::string name)
    : Object(std::move(name)), engine_(&engine), transform_(*this) {}

GameObject::~GameObject() = default;

const Object* GameObject::AsObject(const Component* component) { return component; }

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject().activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  const bool parentActive =
      !transform_.parent() || transform_.parent()->gameObject().activeInHierarchy();
  if (!active) {
    if (parentActive) engine_->DeactivateTree(*this);
    activeSelf_ = false;
  } else {
    activeSelf_ = true;
    if (parentActive) engine_->ActivateTree(*this);
  }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.gameObject_ = this;
  components_.push_back(std::move(component));
  ForgetLookups();
  engine_->OnComponentAttached(c);
}

void GameObject::OnParentChanged() {
  engine_->OnHierarchyChanged();
  // An object belongs to the scene of its root.
  if (Transform* p = transform_.parent()) {
    Scene* s = p->gameObject().scene_;
    std::vector<Transform*> stack{&transform_};
    while (!stack.empty()) {
      Transform* t = stack.back();
      stack.pop_back();
      t->gameObject().scene_ = s;
      for (Transform* child : t->children()) stack.push_back(child);
    }
  }
}

std::string GameObject::Path() const {
  std::string path = name();
  for (const Transform* t = transform_.parent(); t; t = t->parent())
    path = t->gameObject().name() + "/" + path;
  return path;
}

}  // namespace engine
