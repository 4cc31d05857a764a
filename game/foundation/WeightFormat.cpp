#include "game/foundation/WeightFormat.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "game/foundation/LocalizationService.h"

std::string WeightFormat::Number(float pounds) {
  std::string t = engine::NumberText(pounds);
  if (t.size() <= 5) return t;
  // Cut, not rounded, as the table always has; but never into the whole pounds, and never
  // leaving a point with no digit after it ("123." reads as a typing slip).
  const std::size_t point = std::min(t.find('.'), t.size());
  t.resize(std::max<std::size_t>(4, point));
  if (t.back() == '.') t.pop_back();
  return t;
}

std::string WeightFormat::Text(float pounds) {
  using Tarn::Localization::LocalizationService;
  std::string unit = LocalizationService::Instance().GetTextByKey(UnitKey);
  // Without the game's texts (a bare engine) the unit is still the pound.
  if (unit == LocalizationService::ErrorKeyText(UnitKey)) unit = "lb";
  return Number(pounds) + " " + unit;
}
