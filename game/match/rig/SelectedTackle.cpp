/*
 * Compares each listed model with the match's chosen one, so the match must have set its rod and
 * bobber before this runs; rig and fish are then wired to that same bobber.
 */
#include "game/match/rig/SelectedTackle.h"

#include "engine/core/Engine.h"
#include "game/match/rig/BobbersController.h"
#include "game/match/fight/FishController.h"
#include "game/match/controller/GameController.h"
#include "game/match/rig/PlayerController.h"

namespace scenes {

namespace {

// An empty choice matches no object, so the whole list is hidden; empty entries are skipped.
void ShowOnly(const std::vector<engine::Ref<engine::GameObject>>& all,
              const engine::Ref<engine::GameObject>& chosen) {
  for (const auto& item : all)
    if (auto* object = item.get()) object->SetActive(object == chosen.get());
}

}  // namespace

void SelectedTackle::Start() {
  GameController* game = match.get();
  if (!game) return;
  ShowOnly(game->rods, game->rod);
  ShowOnly(game->bobbers, game->bobber);
  engine::GameObject* bobber = game->bobber.get();
  if (!bobber) return;
  if (PlayerController* rig = game->player.get())
    if (auto* effects = bobber->GetComponent<BobbersController>()) rig->bobberController = effects;
  if (FishController* f = fish.get()) f->bobber = bobber;
}

}  // namespace scenes
