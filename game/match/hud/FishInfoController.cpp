#include "game/match/hud/FishInfoController.h"

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/ui/Text.h"

void FishInfoController::SetFishInfo(std::string name, float weight) {
  // The card has room for about five characters: longer weights keep their first four, so
  // 12.3456 reads 12.3 and 123.4567 reads "123.".
  std::string w = engine::NumberText(weight);
  if (w.size() > 5) w.resize(4);
  if (auto* label = fishNameText.get()) label->SetText(std::move(name));
  if (auto* label = fishWeightText.get()) label->SetText(std::move(w));
}

void FishInfoController::ShowInfo(float duration) {
  gameObject()->SetActive(true);
  StartCoroutine(WaitToClose(duration));
}

engine::Routine FishInfoController::WaitToClose(float dur) {
  co_await engine::WaitForSeconds{dur};
  gameObject()->SetActive(false);
}
