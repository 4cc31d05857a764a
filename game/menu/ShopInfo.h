#pragma once
// One tab of the tab shop: a tackle category and its items.

#include <vector>

#include "engine/scene/Ref.h"
#include "game/menu/ShopType.h"
#include "game/menu/module/ShopItem.h"

enum class ShopState { Normal = 0, ComingSoon = 1 };

struct ShopInfo {
  ShopType shopType = ShopType::None;
  std::vector<engine::Ref<Tarn::Module::Shop::ShopItem>> items;
};
