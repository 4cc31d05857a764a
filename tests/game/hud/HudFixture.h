#pragma once
// Small pieces of the game scene for the HUD, audio and weather tests (tests/game/hud, audio
// and weather): components are added to inactive objects so that the test can set their scene
// fields before they wake, as the scene builder does, and time runs in frames of 1/64 s, which
// add up exactly.

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/match/controller/GameController.h"
#include "scenes/MatchWiring.h"

namespace hud_test {

inline engine::Engine::Options Options() {
  engine::Engine::Options options;
  options.dataDir = FISHING_DATA_DIR;
  return options;
}

// T on a fresh inactive object; set its fields, then Wake it.
template <class T>
T* Dormant(engine::Engine& e, std::string name, engine::GameObject* parent = nullptr) {
  engine::GameObject* object = e.CreateGameObject(std::move(name), parent);
  object->SetActive(false);
  return object->AddComponent<T>();
}

inline void Wake(engine::Component* c) { c->gameObject()->SetActive(true); }

inline constexpr double kFrame = 1.0 / 64;

inline void RunFor(engine::Engine& e, double seconds, double frame = kFrame) {
  const int frames = static_cast<int>(seconds / frame + 0.5);
  for (int i = 0; i < frames; ++i) e.Step(frame);
}

// The match controller the HUD talks to, kept asleep: the HUD reads and writes its flags, and
// the match's own frame loop stays out of these tests.
inline GameController* IdleMatch(engine::Engine& e) {
  auto* match = Dormant<GameController>(e, "GameController");
  GameController::insctance = match;
  return match;
}

inline bool Shown(const engine::GameObject* object) {
  return object && object->activeInHierarchy();
}

inline int Warnings(const engine::CaptureLogSink& log) {
  int n = 0;
  for (const auto& entry : log.entries)
    if (entry.level == engine::LogLevel::Warning) ++n;
  return n;
}

}  // namespace hud_test
