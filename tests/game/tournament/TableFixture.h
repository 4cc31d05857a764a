#pragma once
// A score table as the game scene lays it out: rows under one layout parent, each row holding
// a name label and a weight label, and the controller waking once its rows are set.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/match/tournament/PlayerTableController.h"

inline engine::Engine::Options TournamentOptions() {
  engine::Engine::Options options;
  options.dataDir = FISHING_DATA_DIR;
  return options;
}

inline PlayerTableController* MakeTable(engine::Engine& e, int rows) {
  engine::GameObject* layout = e.CreateGameObject("Table");
  engine::GameObject* holder = e.CreateGameObject("TableController");
  holder->SetActive(false);
  auto* table = holder->AddComponent<PlayerTableController>();
  for (int i = 0; i < rows; ++i) {
    engine::GameObject* row = e.CreateGameObject("Row" + std::to_string(i), layout);
    e.CreateGameObject("Name", row)
        ->AddComponent<engine::ui::Text>()
        ->SetText("row" + std::to_string(i));
    e.CreateGameObject("Weight", row)->AddComponent<engine::ui::Text>();
    table->playerRows.push_back(row);
  }
  holder->SetActive(true);
  return table;
}

// Row indices in the order the table shows them, top first.
inline std::vector<int> DisplayedOrder(const PlayerTableController& table) {
  std::vector<int> order;
  const engine::Transform* layout = table.playerRows.at(0)->transform().parent();
  for (const engine::Transform* child : layout->children())
    for (std::size_t i = 0; i < table.playerRows.size(); ++i)
      if (table.playerRows[i].get() == &child->gameObject()) order.push_back(static_cast<int>(i));
  return order;
}

inline std::string WeightText(const PlayerTableController& table, int row) {
  return table.playerFishWeightTexts.at(static_cast<std::size_t>(row))->text();
}

inline void RunSeconds(engine::Engine& e, double seconds) {
  const int frames = static_cast<int>(seconds * 60 + 0.5);
  for (int i = 0; i < frames; ++i) e.Step(1.0 / 60);
}
