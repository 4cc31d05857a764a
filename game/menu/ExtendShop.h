#pragma once
// The generic shop for tackle: the items of one category at a time, which the player can
// equip once bought; the two tints of an element's buy button.

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Ref.h"
#include "game/menu/module/Shop.h"
#include "game/menu/ShopType.h"

namespace Tarn::Module::Shop {
class ShopItem;
}  // namespace Tarn::Module::Shop

class ExtendShop : public Tarn::Module::Shop::Shop {
 public:
  void SetShop(const std::vector<engine::Ref<Tarn::Module::Shop::ShopItem>>& shopItems,
               ShopType type);
  // As the base, and every item also learns its category.
  void Init() override;

  ShopType shopType = ShopType::None;
  engine::Color choosedColor{0.95f, 0.6f, 0.15f, 1.f};    // equipped, or not bought yet
  engine::Color canChooseColor{0.2f, 0.72f, 0.33f, 1.f};  // bought, can be equipped
};
