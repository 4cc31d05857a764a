#pragma once
// The offer to sell the fish just landed for its catalog price; it stops the game until sold.

#include <functional>
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class SellFishPoppup : public engine::Component {
 public:
  void Start() override;

  // Schedules the offer waitingTime seconds of game time later.
  void ShowPoppup(int fishID);
  void Show();
  void SellFish();  // sellButton's handler

  // Whether the offer is open, the fish and the price, for the script driver.
  std::optional<nlohmann::json> DescribeState() const override;

  // The match's fishId; the scene builder points it at the match controller. The offer is for
  // the fish landed last, which another bite may have replaced while the offer waited.
  std::function<int()> landedFishId;

  float waitingTime = 5000.f;
  int cost = 0;
  int fishID = 0;
  engine::Ref<engine::GameObject> sellFishGO;
  engine::Ref<engine::ui::Text> Text;
  engine::Ref<engine::ui::Button> sellButton;

 private:
  // An offer is on screen and not yet paid; a second press in the same frame, or a press
  // with no offer, must not pay again.
  bool offerOpen_ = false;
  engine::ScopedConnection sellClicked_;
};
