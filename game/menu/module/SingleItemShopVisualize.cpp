#include "game/menu/module/SingleItemShopVisualize.h"

#include "engine/ui/Button.h"
#include "game/foundation/LiveInstance.h"
#include "game/menu/module/ShopCounter.h"
#include "game/menu/module/ShopItem.h"

namespace Tarn::Module::Shop {

void SingleItemShopVisualize::Start() {
  // No base start: the scene wires this view's buy button itself.
  curItemId = 0;
  if (engine::ui::Button* next = nextItemButton.get())
    nextClicked_ = next->onClick.ConnectScoped([this] { ChangeItem(1); });
  if (engine::ui::Button* previous = prevItemButton.get())
    previousClicked_ = previous->onClick.ConnectScoped([this] { ChangeItem(-1); });
}

void SingleItemShopVisualize::ChangeItem(int amount) {
  ShopCounter* seller = Tarn::Utils::WiredOrFound(shop, engine());
  const int count = seller ? seller->GetItemsCount() : 0;
  if (count == 0) return;
  curItemId += amount;
  if (curItemId >= count) curItemId = 0;
  else if (curItemId < 0) curItemId = count - 1;
  item = seller->GetItemById(curItemId);
  UpdateData();
}

void SingleItemShopVisualize::UpdateData() {
  ShopUIElement::UpdateData();
  ShopItem* shown = item.get();
  if (engine::ui::Button* b = buyButton.get(); b && shown)
    b->gameObject()->SetActive(!shown->isBought());
  ShopCounter* seller = Tarn::Utils::WiredOrFound(shop, engine());
  if (!seller) return;
  for (int i = 0; i < seller->GetItemsCount(); ++i)
    if (ShopItem* each = seller->GetItemById(i)) each->gameObject()->SetActive(i == curItemId);
}

}  // namespace Tarn::Module::Shop
