#include "game/match/TableStatistic.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "game/match/FishData.h"

void TableStatistic::Start() {
  FishData* data = FishData::instance.get();
  if (!data || &data->engine() != &engine()) {
    engine().log().Warning("TableStatistic: no fish catalog for the weights");
    return;
  }
  const std::size_t count = std::min(WeightsText.size(), data->Fishes.size());
  for (std::size_t i = 0; i < count; ++i)
    if (engine::ui::Text* text = WeightsText[i].get())
      text->SetText(engine::NumberText(data->Fishes[i].maxWeight) + " lbs");
}

void TableStatistic::SetChances(const std::vector<float>& chances) {
  // The shop passes one chance per row; a shorter list or a shorter column leaves the rest.
  const std::size_t count = std::min({WeightsText.size(), ChancesText.size(), chances.size()});
  for (std::size_t i = 0; i < count; ++i)
    if (engine::ui::Text* text = ChancesText[i].get()) text->SetText(engine::NumberText(chances[i] * 100) + "%");
}
