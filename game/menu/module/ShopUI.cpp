#include "game/menu/module/ShopUI.h"

#include "game/menu/module/Shop.h"
#include "game/menu/module/ShopUIElement.h"

namespace Tarn::Module::Shop {

void ShopUI::SetData() {
  Shop* shop = Shop::instance();
  const int count = shop ? shop->GetItemsCount() : 0;
  for (std::size_t id = 0; id < elements.size(); ++id)
    if (ShopUIElement* element = elements[id].get(); element && static_cast<int>(id) < count)
      element->Init(shop->GetItemById(static_cast<int>(id)));
  UpdateData();
}

void ShopUI::UpdateData() {
  for (auto& element : elements)
    if (ShopUIElement* e = element.get(); e && e->GetShopItem()) e->UpdateData();
}

}  // namespace Tarn::Module::Shop
