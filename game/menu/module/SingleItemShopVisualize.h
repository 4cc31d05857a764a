#pragma once
// A one-item-at-a-time view of the generic shop: next and previous buttons step through the
// items (wrapping round both ways), the item's object is the only one on show, and the buy
// button shows while the item is not bought. Its buy button is wired by the scene.

#include "engine/scene/Ref.h"
#include "game/menu/module/ShopUIElement.h"

namespace Tarn::Module::Shop {

class SingleItemShopVisualize : public ShopUIElement {
 public:
  void Start() override;
  virtual void ChangeItem(int amount);
  void UpdateData() override;
  int GetCurrentItemId() const { return curItemId; }

  engine::Ref<engine::ui::Button> nextItemButton, prevItemButton;
  int curItemId = 0;

 private:
  engine::ScopedConnection nextClicked_, previousClicked_;
};

}  // namespace Tarn::Module::Shop
