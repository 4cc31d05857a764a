#pragma once
// One tackle item of the tab shop's strip: picture, name, description, price while not owned,
// the "equip" word once owned, and the button that buys or equips it.

#include "engine/scene/Ref.h"
#include "game/menu/module/ShopUIElement.h"

namespace engine::ui {
class Image;
}  // namespace engine::ui

class ExtendShopItem;

class ExtendShopUIElement : public Tarn::Module::Shop::ShopUIElement {
 public:
  void UpdateData() override;
  void OnBuyButtonClick() override;

  engine::Ref<engine::ui::Image> itemImage;
  engine::Ref<engine::ui::Text> chooseText;
  engine::Ref<engine::ui::Text> description;
  engine::Ref<ExtendShopItem> exItem;
};
