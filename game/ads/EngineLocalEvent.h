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

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Event.h"

class EngineLocalEvent {
 public:
  EngineLocalEvent() = default;
  EngineLocalEvent(const EngineLocalEvent&) = delete;
  EngineLocalEvent& operator=(const EngineLocalEvent&) = delete;

  template <class T>
  engine::Connection Connect(T* owner, void (T::*fn)()) {
    return In(engine::Engine::Current()).Connect(owner, fn);
  }
  engine::Connection Connect(std::function<void()> handler);

  template <class T>
  void Disconnect(T* owner, void (T::*fn)()) {
    if (engine::Event<>* event = Find()) event->Disconnect(owner, fn);
  }
  void Disconnect(engine::Connection connection);
  void DisconnectOwner(const void* owner);

  bool Empty() const { return Count() == 0; }
  std::size_t Count() const;

  void Raise();
  void operator()() { Raise(); }

  // This event's handlers in engine, made on first use.
  engine::Event<>& In(engine::Engine& engine);

  // The handlers of every EngineLocalEvent in one engine; public only for Engine::System.
  class Store : public engine::EngineSystem {
   public:
    explicit Store(engine::Engine&) {}
    std::map<const EngineLocalEvent*, engine::Event<>> events;
  };

 private:
  // The current engine's handlers, or null when there is no engine or nothing was connected.
  engine::Event<>* Find() const;
};
