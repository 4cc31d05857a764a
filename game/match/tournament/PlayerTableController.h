#pragma once
// A live score table: name and total weight per contestant, rows ordered by place.
// Row 0 is the player.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

class PlayerTableController : public engine::Component {
 public:
  void Awake() override;

  // Names by row; row 0 then shows the player's own localized name instead. Rows beyond the
  // list keep the name the scene gave them.
  void SetNames(const std::vector<std::string>& names);
  // A contestant without a row is ignored (and logged): the scene has fewer rows than rivals.
  void AddPlayerWeight(int playerId, float weight);
  // 1 + the number of others strictly heavier: equal totals share a place.
  int GetCurrentPlayerPlace(int id);
  void SetHierarhy();

  // rows: name and total per contestant, in row order (row 0 the player), with its place.
  std::optional<nlohmann::json> DescribeState() const override;

  std::vector<engine::Ref<engine::GameObject>> playerRows;     // siblings under one layout parent
  std::vector<engine::Ref<engine::ui::Text>> playerNameTexts;  // on Awake
  std::vector<engine::Ref<engine::ui::Text>> playerFishWeightTexts;  // on Awake
  std::vector<float> weights;                                        // on Awake, all 0
  engine::Color firstPlayerColor = engine::colors::white;
  std::vector<int> placeM;  // place - 1 per row, the row's sibling position

 private:
  // The weights and the player's own name are texts of the player's language: written again
  // when it changes.
  void Relabel();
  int PlaceOf(int id) const;
  bool HasRow(int id) const { return id >= 0 && id < static_cast<int>(weights.size()); }

  bool named_ = false;
  engine::ScopedConnection languageChanged_;
};
