#include "game/menu/module/ObjectActivator.h"

#include "engine/core/Engine.h"
#include "game/menu/module/ShopItem.h"
#include "game/menu/module/ShopUIElement.h"

namespace Tarn::Module::Shop {

void ObjectActivator::Init() {
  ShopUIElement* element = shopUIElement.get();
  if (!element || updated_.connected()) return;
  updated_ = element->OnUpdateData.ConnectScoped([this] {
    ShopUIElement* e = shopUIElement.get();
    ShopItem* shown = e ? e->GetShopItem() : nullptr;
    if (!shown) return;
    engine().log().Info("ObjectActivator: " + shown->name);
    SetActiveObjects(shown->isBought());
  });
}

void ObjectActivator::SetActiveObjects(bool value) {
  for (auto& o : activatedIsBoughtGOs)
    if (engine::GameObject* g = o.get()) g->SetActive(value);
}

}  // namespace Tarn::Module::Shop
