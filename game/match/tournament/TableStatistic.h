#pragma once
// The tackle shop's per-fish table: maximum weight and the selected item's catch chance.

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

class TableStatistic : public engine::Component {
 public:
  void Start() override;

  void SetChances(const std::vector<float>& chances);

  // Equal lengths, one entry per fish from fish 0.
  std::vector<engine::Ref<engine::ui::Text>> ChancesText;
  std::vector<engine::Ref<engine::ui::Text>> WeightsText;
  // Optional: the fish's names in the player's language, filled at start like the weights.
  std::vector<engine::Ref<engine::ui::Text>> NamesText;

 private:
  // Names and weights are written in the player's language, and again when it changes.
  void ShowNamesAndWeights();
  engine::ScopedConnection languageChanged_;
};
