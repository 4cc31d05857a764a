#include "game/menu/module/ShopUI.h"

#include "game/foundation/LiveInstance.h"
#include "game/menu/module/ShopCounter.h"
#include "game/menu/module/ShopUIElement.h"

namespace Tarn::Module::Shop {

void ShopUI::SetData() {
  ShopCounter* seller = Tarn::Utils::WiredOrFound(shop, engine());
  const int count = seller ? seller->GetItemsCount() : 0;
  for (std::size_t id = 0; id < elements.size(); ++id)
    if (ShopUIElement* element = elements[id].get()) {
      element->shop = seller;
      if (static_cast<int>(id) < count) element->Init(seller->GetItemById(static_cast<int>(id)));
    }
  UpdateData();
}

void ShopUI::UpdateData() {
  for (auto& element : elements)
    if (ShopUIElement* e = element.get(); e && e->GetShopItem()) e->UpdateData();
}

}  // namespace Tarn::Module::Shop
