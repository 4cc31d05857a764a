/*
 * Runs the sale of a landed fish in three steps. ShowPoppup delays the offer, Show looks up the
 * name and price, opens the panel and sets the time scale to 0, and the button's SellFish restores
 * the scale, closes the panel and pays. offerOpen_ links the last two: Show sets it and SellFish
 * acts only while it is set.
 */
#include "game/match/hud/SellFishPoppup.h"

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/LocalizationService.h"
#include "game/match/catalog/FishData.h"
#include "game/match/controller/TimeScaleController.h"
#include "game/profile/PlayerData.h"

void SellFishPoppup::Start() {
  if (auto* button = sellButton.get())
    sellClicked_ = button->onClick.ConnectScoped(this, &SellFishPoppup::SellFish);
}

void SellFishPoppup::ShowPoppup(int id) {
  fishID = id;
  Invoke("Show", waitingTime, [this] { Show(); });
}

void SellFishPoppup::Show() {
  // The fish caught last, which is the one this offer was scheduled for unless another bit
  // since.
  if (landedFishId) fishID = landedFishId();

  FishData* catalog = FishData::instance.get();
  const std::size_t count = catalog ? catalog->Fishes.size() : 0;
  // A landing on a spot with no fish gives id -1; there is nothing to offer then, and an
  // offer that stopped the game for no price would be worse than none.
  if (fishID < 0 || static_cast<std::size_t>(fishID) >= count) {
    engine().log().Warning("SellFishPoppup: no fish " + std::to_string(fishID) +
                           " in the catalog of " + std::to_string(count) + "; no offer");
    return;
  }
  // A missing catalog gives a count of 0, so the range check has already turned away any id and
  // the pointer is not null here.
  const Fish& fish = catalog->Fishes[static_cast<std::size_t>(fishID)];

  if (auto* panel = sellFishGO.get()) panel->SetActive(true);
  auto& texts = Tarn::Localization::LocalizationService::Instance();
  const std::string name = texts.GetTextByKey(fish.name);
  // SellFish pays this stored price without another catalog lookup, so it matches the one on the
  // label.
  cost = fish.cost;
  if (auto* label = Text.get())
    label->SetText(engine::Format(texts.GetTextByKey("sellFish"), name, cost));
  offerOpen_ = true;

  engine().clock().SetTimeScale(0.f);
  if (auto* time = TimeScaleController::instance.get()) time->curtentTimeScale = 0.f;
}

void SellFishPoppup::SellFish() {
  if (!offerOpen_) return;
  offerOpen_ = false;

  auto* time = TimeScaleController::instance.get();
  // Resumes at the controller's pending scale, not simply at 1: with 0.5 stored there the game
  // goes on at half speed.
  const float scale = time ? time->tempTimeScale : 1.f;
  engine().clock().SetTimeScale(scale);
  if (time) time->curtentTimeScale = scale;

  if (auto* panel = sellFishGO.get()) panel->SetActive(false);
  PlayerData* data = PlayerData::instance.get();
  // The panel is closed and the time scale restored before this check, so a missing profile does
  // not hold up the game.
  if (!data) {
    engine().log().Warning("SellFishPoppup: no profile to pay " + std::to_string(cost) + " into");
    return;
  }
  data->AddGold(cost);
  engine().log().Info("Sold fish for " + std::to_string(cost) + ", gold " +
                      std::to_string(data->gold()));
}

std::optional<nlohmann::json> SellFishPoppup::DescribeState() const {
  return nlohmann::json{{"offerShown", offerOpen_}, {"fishID", fishID}, {"cost", cost}};
}
