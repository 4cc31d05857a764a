#include "game/menu/TackleName.h"

#include "game/foundation/LocalizationService.h"

std::string TackleNameKey(ShopType type, int id) {
  return "name" + std::string(ShopTypeName(type)) + std::to_string(id);
}

std::string TackleName(ShopType type, int id, const std::string& catalogName) {
  using Tarn::Localization::LocalizationService;
  const std::string key = TackleNameKey(type, id);
  std::string text = LocalizationService::Instance().GetTextByKey(key);
  if (text != LocalizationService::ErrorKeyText(key) && !text.empty()) return text;
  return catalogName.empty() ? "#" + std::to_string(id + 1) : catalogName;
}
