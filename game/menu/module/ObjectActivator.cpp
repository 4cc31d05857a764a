#include "game/menu/module/ObjectActivator.h"

#include "engine/core/Engine.h"
#include "game/menu/module/ShopItem.h"
#include "game/menu/module/ShopUIElement.h"

namespace Tarn::Module::Shop {

void ObjectActivator::Init() {
  ShopUIElement* element = shopUIElement.get();
  if (!element || subscribed_) return;
  subscribed_ = true;
  engine::Ref<ObjectActivator> self = this;
  element->OnUpdateData.Connect([self] {
    ObjectActivator* me = self.get();
    if (!me) return;
    ShopUIElement* e = me->shopUIElement.get();
    ShopItem* shown = e ? e->GetShopItem() : nullptr;
    if (!shown) return;
    me->engine().log().Info("ObjectActivator: " + shown->name);
    me->SetActiveObjects(shown->isBought());
  });
}

void ObjectActivator::SetActiveObjects(bool value) {
  for (auto& o : activatedIsBoughtGOs)
    if (engine::GameObject* g = o.get()) g->SetActive(value);
}

}  // namespace Tarn::Module::Shop
