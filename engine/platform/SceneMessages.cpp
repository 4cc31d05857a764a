#include "engine/platform/SceneMessages.h"

#include <utility>

#include "engine/core/Engine.h"

namespace engine {

SceneMessages& SceneMessages::Of(Engine& engine) { return engine.System<SceneMessages>(); }

void SceneMessages::Listen(Component& owner, std::string method, Receiver receiver) {
  std::erase_if(listeners_, [](const Listener& l) { return !l.owner; });
  for (auto& l : listeners_)
    if (l.owner.get() == &owner && l.method == method) {
      l.receiver = std::move(receiver);
      return;
    }
  listeners_.push_back(Listener{&owner, std::move(method), std::move(receiver)});
}

void SceneMessages::StopListening(const Component& owner, std::string_view method) {
  std::erase_if(listeners_, [&](const Listener& l) {
    return !l.owner || (l.owner.get() == &owner && l.method == method);
  });
}

void SceneMessages::StopListening(const Component& owner) {
  std::erase_if(listeners_, [&](const Listener& l) { return !l.owner || l.owner.get() == &owner; });
}

void SceneMessages::Post(std::string objectName, std::string method, std::string argument) {
  std::lock_guard lock(queueMutex_);
  queue_.push_back(Message{std::move(objectName), std::move(method), std::move(argument)});
}

std::size_t SceneMessages::pending() const {
  std::lock_guard lock(queueMutex_);
  return queue_.size();
}

int SceneMessages::Send(GameObject& target, std::string_view method, const std::string& argument) {
  // Collected first: a receiver may listen, stop listening or destroy things while it runs.
  std::vector<std::pair<Ref<Component>, Receiver>> hits;
  for (const auto& l : listeners_)
    if (Component* c = l.owner.get(); c && c->gameObject() == &target && l.method == method)
      hits.emplace_back(l.owner, l.receiver);
  int delivered = 0;
  for (auto& [owner, receiver] : hits) {
    if (!owner) continue;
    receiver(argument);
    ++delivered;
  }
  return delivered;
}

void SceneMessages::BeginFrame() {
  std::vector<Message> batch;
  {
    std::lock_guard lock(queueMutex_);
    batch.swap(queue_);
  }
  for (const auto& m : batch) {
    GameObject* target = engine_.Find(m.objectName);
    if (!target || target->name() != m.objectName) {
      engine_.log().Warning("Message " + m.method + " for \"" + m.objectName +
                            "\" dropped: no active object of that name");
      continue;
    }
    if (Send(*target, m.method, m.argument) == 0)
      engine_.log().Warning("Message " + m.method + " to \"" + m.objectName + "\" has no receiver");
  }
  std::erase_if(listeners_, [](const Listener& l) { return !l.owner; });
}

}  // namespace engine
