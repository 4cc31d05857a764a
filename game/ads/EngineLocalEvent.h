#pragma once
// An event that is written as one static member (TarnAds_Show::IncentivizedComplited) but
// keeps its handlers with each engine. Handlers point into one run's scene; were they kept in a
// C++ static, a run that ended with a subscriber still attached (a spin wheel destroyed with
// its engine, a test that failed half-way) would leave the next run calling into freed
// objects. Here every engine starts without handlers and takes its own with it when it goes.
//
// Connect and the other members speak to the current engine (Engine::Current), which is the
// engine of whoever calls them; code that holds its engine uses In(engine). Without an engine
// there is nothing to disconnect or raise, so those calls do nothing.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Event.h"

// The handlers of every engine-local event in one engine, by event.
class EngineLocalEventStore : public engine::EngineSystem {
 public:
  explicit EngineLocalEventStore(engine::Engine&) {}
  std::map<const void*, std::shared_ptr<void>> events;
};

template <class... Args>
class EngineLocalEventOf {
 public:
  EngineLocalEventOf() = default;
  EngineLocalEventOf(const EngineLocalEventOf&) = delete;
  EngineLocalEventOf& operator=(const EngineLocalEventOf&) = delete;

  template <class T>
  engine::Connection Connect(T* owner, void (T::*fn)(Args...)) {
    return In(engine::Engine::Current()).Connect(owner, fn);
  }
  engine::Connection Connect(std::function<void(Args...)> handler) {
    return In(engine::Engine::Current()).Connect(std::move(handler));
  }

  template <class T>
  void Disconnect(T* owner, void (T::*fn)(Args...)) {
    if (auto* event = Find()) event->Disconnect(owner, fn);
  }
  void Disconnect(engine::Connection connection) {
    if (auto* event = Find()) event->Disconnect(connection);
  }
  void DisconnectOwner(const void* owner) {
    if (auto* event = Find()) event->DisconnectOwner(owner);
  }

  bool Empty() const { return Count() == 0; }
  std::size_t Count() const {
    const auto* event = Find();
    return event ? event->Count() : 0;
  }

  void Raise(Args... args) {
    if (auto* event = Find()) event->Raise(args...);
  }
  void operator()(Args... args) { Raise(args...); }

  // This event's handlers in engine, made on first use.
  engine::Event<Args...>& In(engine::Engine& engine) {
    std::shared_ptr<void>& slot = engine.System<EngineLocalEventStore>().events[this];
    if (!slot) slot = std::make_shared<engine::Event<Args...>>();
    return *static_cast<engine::Event<Args...>*>(slot.get());
  }

 private:
  // The current engine's handlers, or null when there is no engine or nothing was connected.
  engine::Event<Args...>* Find() const {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (!engine) return nullptr;
    auto* store = engine->FindSystem<EngineLocalEventStore>();
    if (!store) return nullptr;
    auto it = store->events.find(this);
    return it == store->events.end() ? nullptr
                                     : static_cast<engine::Event<Args...>*>(it->second.get());
  }
};

using EngineLocalEvent = EngineLocalEventOf<>;
