#include "game/menu/module/Shop.h"

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/menu/module/ShopItem.h"
#include "game/menu/module/ShopUI.h"

namespace Tarn::Module::Shop {

engine::Ref<Shop> Shop::_instance;

Shop* Shop::instance() {
  if (Shop* cached = _instance.get();
      cached && &cached->engine() == engine::Engine::CurrentOrNull())
    return cached;
  engine::Engine* e = engine::Engine::CurrentOrNull();
  _instance = e ? e->FindObjectOfType<Shop>() : nullptr;
  return _instance.get();
}

void Shop::SetInstance(Shop* shop) {
  if (Shop* cached = _instance.get();
      cached && cached != shop && &cached->engine() == &shop->engine()) {
    shop->engine().log().Info("instance is already");
    return;
  }
  _instance = shop;
}

void Shop::Awake() { SetInstance(this); }

void Shop::OnDestroy() {
  if (_instance.get() == this) _instance.reset();
}

int Shop::money() const { return engine().prefs().GetInt(moneyPrefsKey, 0); }

void Shop::SetMoney(int value) {
  engine().prefs().SetInt(moneyPrefsKey, value);
  engine().prefs().Save();
  if (engine::ui::Text* label = moneyText.get()) label->SetText(std::to_string(value));
}

void Shop::UpdateMoney() { SetMoney(money()); }

void Shop::Init() {
  UpdateMoney();
  for (std::size_t i = 0; i < items.size(); ++i)
    if (ShopItem* item = items[i].get()) {
      item->Init(static_cast<int>(i));
      item->shop = this;
    }
  if (ShopUI* view = shopUI.get()) {
    view->shop = this;
    view->SetData();
  }
}

ShopItem* Shop::GetItemById(int id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= items.size()) return nullptr;
  return items[static_cast<std::size_t>(id)].get();
}

void Shop::AddMoney200000() {
  engine().prefs().SetInt(moneyPrefsKey, money() + 2000);
  engine().prefs().Save();
}

}  // namespace Tarn::Module::Shop
