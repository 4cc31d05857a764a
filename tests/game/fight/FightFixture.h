#pragma once
// A fight as the input layer sees it: a match controller whose flags the tests set by hand
// (its object stays inactive, so none of its own frame logic runs), and helpers to step the
// clock and drag the pointer.

#include <glm/vec2.hpp>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/match/controller/GameController.h"
#include "game/match/rig/PlayerController.h"
#include "scenes/MatchWiring.h"

struct FightScene {
  FightScene() {
    engine::GameObject* holder = e.CreateGameObject("GameController");
    holder->SetActive(false);
    match = holder->AddComponent<GameController>();
    // An idle rig: a landing call into the match finds no fight to end.
    match->player = holder->AddComponent<PlayerController>();
    GameController::insctance = match;
  }
  ~FightScene() { GameController::insctance = nullptr; }

  void Frame() { e.Step(1.0 / 60); }
  void Run(double seconds) {
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) Frame();
  }

  engine::Input& input() { return e.System<engine::Input>(); }

  // A quick drag: pressed on one frame, released at `to` on the next.
  void Drag(glm::vec2 from, glm::vec2 to) {
    input().PushMouseDown(from);
    Frame();
    input().PushMouseUp(to);
    Frame();
  }

  engine::Engine e;
  GameController* match = nullptr;
};
