#include "game/ads/EngineLocalEvent.h"

#include <utility>

engine::Connection EngineLocalEvent::Connect(std::function<void()> handler) {
  return In(engine::Engine::Current()).Connect(std::move(handler));
}

void EngineLocalEvent::Disconnect(engine::Connection connection) {
  if (engine::Event<>* event = Find()) event->Disconnect(connection);
}

void EngineLocalEvent::DisconnectOwner(const void* owner) {
  if (engine::Event<>* event = Find()) event->DisconnectOwner(owner);
}

std::size_t EngineLocalEvent::Count() const {
  const engine::Event<>* event = Find();
  return event ? event->Count() : 0;
}

void EngineLocalEvent::Raise() {
  if (engine::Event<>* event = Find()) event->Raise();
}

engine::Event<>& EngineLocalEvent::In(engine::Engine& engine) {
  return engine.System<Store>().events[this];
}

engine::Event<>* EngineLocalEvent::Find() const {
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  if (!engine) return nullptr;
  Store* store = engine->FindSystem<Store>();
  if (!store) return nullptr;
  auto it = store->events.find(this);
  return it == store->events.end() ? nullptr : &it->second;
}
