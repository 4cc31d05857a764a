#pragma once
// The tab shop: a row of tabs, each showing the item strip of one category through the
// tackle extension of the generic shop; a tab beyond the configured ones shows a coming-soon
// panel.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/menu/ShopInfo.h"

namespace engine::ui {
class Toggle;
}  // namespace engine::ui

class ExtendShop;

class ShopController : public engine::Component {
 public:
  void OnEnable() override { SetShop(); }
  void SetShop();
  void OnShopItemButtonClick(int idButton);

  std::vector<ShopInfo> infos;
  engine::Ref<ExtendShop> shop;
  int curShopId = 0;
  std::vector<engine::Ref<engine::ui::Toggle>> shopItemButtons;  // one toggle group
  ShopState curShopState = ShopState::Normal;
  engine::Ref<engine::GameObject> commingSoonGO;
  engine::Ref<engine::GameObject> shopPanelGO;
};
