#include "game/match/tournament/TableStatistic.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "game/foundation/LiveInstance.h"
#include "game/foundation/LocalizationService.h"
#include "game/foundation/WeightFormat.h"
#include "game/match/catalog/FishData.h"

namespace {

// The chance tables hold values like 0.15f, which times 100 in float arithmetic is
// 15.000001, and that is what its shortest text would show. Rounded to a ten-thousandth of a
// percent, far finer than any table row, the shop reads 15%.
std::string PercentText(float chance) {
  const double percent = std::round(static_cast<double>(chance) * 1e6) / 1e4;
  return engine::NumberText(percent) + "%";
}

}  // namespace

void TableStatistic::Start() {
  ShowNamesAndWeights();
  languageChanged_ =
      Tarn::Localization::LocalizationService::Instance().OnChangeLocalization.ConnectScoped(
          [this] { ShowNamesAndWeights(); });
}

void TableStatistic::ShowNamesAndWeights() {
  FishData* data = Tarn::Utils::LiveInstance(FishData::instance, engine());
  if (!data) {
    engine().log().Warning("TableStatistic: no fish catalog for the weights");
    return;
  }
  const std::size_t count = std::min(WeightsText.size(), data->Fishes.size());
  for (std::size_t i = 0; i < count; ++i)
    if (engine::ui::Text* text = WeightsText[i].get())
      text->SetText(WeightFormat::Text(data->Fishes[i].maxWeight));
  const std::size_t named = std::min(NamesText.size(), data->Fishes.size());
  for (std::size_t i = 0; i < named; ++i)
    if (engine::ui::Text* text = NamesText[i].get())
      text->SetText(
          Tarn::Localization::LocalizationService::Instance().GetTextByKey(data->Fishes[i].name));
}

void TableStatistic::SetChances(const std::vector<float>& chances) {
  // The shop passes one chance per row; a shorter list or a shorter column leaves the rest.
  const std::size_t count = std::min({WeightsText.size(), ChancesText.size(), chances.size()});
  for (std::size_t i = 0; i < count; ++i)
    if (engine::ui::Text* text = ChancesText[i].get()) text->SetText(PercentText(chances[i]));
}
