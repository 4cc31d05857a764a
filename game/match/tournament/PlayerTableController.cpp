#include "game/match/tournament/PlayerTableController.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "game/foundation/LocalizationService.h"
#include "game/foundation/WeightFormat.h"

namespace {

// The n-th text of a row, the row itself first: a row holds its name label, then its weight.
engine::ui::Text* NthTextOfRow(engine::GameObject* row, std::size_t n) {
  if (!row) return nullptr;
  const auto texts = row->GetComponentsInChildren<engine::ui::Text>(true);
  return n < texts.size() ? texts[n] : nullptr;
}

}  // namespace

void PlayerTableController::Awake() {
  const std::size_t rows = playerRows.size();
  playerNameTexts.assign(rows, nullptr);
  playerFishWeightTexts.assign(rows, nullptr);
  weights.assign(rows, 0.f);
  placeM.assign(rows, 0);
  for (std::size_t i = 0; i < rows; ++i) {
    engine::GameObject* row = playerRows[i].get();
    if (!row) {
      engine().log().Warning("PlayerTableController: row " + std::to_string(i) + " is missing");
      continue;
    }
    playerNameTexts[i] = NthTextOfRow(row, 0);
    playerFishWeightTexts[i] = NthTextOfRow(row, 1);
    if (engine::ui::Text* weight = playerFishWeightTexts[i].get())
      weight->SetText(WeightFormat::Text(0.f));
  }
  languageChanged_ =
      Tarn::Localization::LocalizationService::Instance().OnChangeLocalization.ConnectScoped(
          [this] { Relabel(); });
}

void PlayerTableController::Relabel() {
  for (std::size_t i = 0; i < playerFishWeightTexts.size() && i < weights.size(); ++i)
    if (engine::ui::Text* text = playerFishWeightTexts[i].get())
      text->SetText(WeightFormat::Text(weights[i]));
  // Rivals keep the names they were given; the player's is a word of the language.
  if (named_ && !playerNameTexts.empty())
    if (engine::ui::Text* player = playerNameTexts[0].get())
      player->SetText(
          Tarn::Localization::LocalizationService::Instance().GetTextByKey("playerName"));
}

void PlayerTableController::SetNames(const std::vector<std::string>& names) {
  if (names.size() < playerNameTexts.size())
    engine().log().Warning("PlayerTableController: " + std::to_string(names.size()) +
                           " names for " + std::to_string(playerNameTexts.size()) + " rows");
  const std::size_t count = std::min(names.size(), playerNameTexts.size());
  for (std::size_t i = 0; i < count; ++i)
    if (engine::ui::Text* text = playerNameTexts[i].get()) text->SetText(names[i]);
  if (playerNameTexts.empty()) return;
  named_ = true;
  if (engine::ui::Text* player = playerNameTexts[0].get()) {
    player->SetText(Tarn::Localization::LocalizationService::Instance().GetTextByKey("playerName"));
    player->SetColor(firstPlayerColor);
  }
}

void PlayerTableController::AddPlayerWeight(int playerId, float weight) {
  if (!HasRow(playerId)) {
    engine().log().Warning("PlayerTableController: no row for contestant " +
                           std::to_string(playerId));
    return;
  }
  float& total = weights[static_cast<std::size_t>(playerId)];
  total += weight;
  if (engine::ui::Text* text = playerFishWeightTexts[static_cast<std::size_t>(playerId)].get())
    text->SetText(WeightFormat::Text(total));
  SetHierarhy();
}

int PlayerTableController::GetCurrentPlayerPlace(int id) { return PlaceOf(id); }

int PlayerTableController::PlaceOf(int id) const {
  // Someone without a row has landed nothing: only those with a catch are ahead.
  const float own = HasRow(id) ? weights[static_cast<std::size_t>(id)] : 0.f;
  int place = 1;
  for (int i = 0; i < static_cast<int>(weights.size()); ++i)
    if (i != id && weights[static_cast<std::size_t>(i)] > own) ++place;
  return place;
}

void PlayerTableController::SetHierarhy() {
  const int rows = static_cast<int>(weights.size());
  placeM.assign(weights.size(), 0);
  for (int i = 0; i < rows; ++i) placeM[static_cast<std::size_t>(i)] = GetCurrentPlayerPlace(i) - 1;

  // Moving each row to its place in row order can undo an earlier move (a row inserted
  // before one already placed pushes it down), so the rows are placed best first, each
  // into the next slot. Equal totals keep the row order: the player first among equals.
  std::vector<int> order(weights.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return placeM[static_cast<std::size_t>(a)] < placeM[static_cast<std::size_t>(b)];
  });
  int first = INT_MAX;
  for (const auto& row : playerRows)
    if (row) first = std::min(first, row->transform().GetSiblingIndex());
  if (first == INT_MAX) return;
  int slot = first;
  for (int i : order) {
    if (i >= static_cast<int>(playerRows.size())) continue;
    engine::GameObject* row = playerRows[static_cast<std::size_t>(i)].get();
    if (!row) continue;
    row->transform().SetSiblingIndex(slot++);
  }
}

std::optional<nlohmann::json> PlayerTableController::DescribeState() const {
  nlohmann::json rows = nlohmann::json::array();
  for (std::size_t i = 0; i < weights.size(); ++i) {
    const engine::ui::Text* name = i < playerNameTexts.size() ? playerNameTexts[i].get() : nullptr;
    rows.push_back({{"name", name ? name->text() : std::string()},
                    // Through its text, so that 12.3456 reads 12.3456 and not its double.
                    {"total", std::stod(engine::NumberText(weights[i]))},
                    {"place", PlaceOf(static_cast<int>(i))}});
  }
  return nlohmann::json{{"rows", std::move(rows)}};
}
