#include "game/menu/module/ShopItem.h"

#include "engine/core/Engine.h"
#include "game/foundation/LiveInstance.h"
#include "game/menu/module/ShopCounter.h"
#include "game/profile/PlayerData.h"

namespace Tarn::Module::Shop {

std::string ShopItem::BoughtKey() const { return "ShopItem" + std::to_string(selfId); }

bool ShopItem::isBought() const { return engine().prefs().GetInt(BoughtKey(), 0) == 1; }

void ShopItem::SetIsBought(bool value) {
  engine().prefs().SetInt(BoughtKey(), value ? 1 : 0);
  engine().prefs().Save();
}

bool ShopItem::TryBuy() {
  if (isBought()) return false;
  ShopCounter* seller = Tarn::Utils::WiredOrFound(shop, engine());
  const int balance = seller ? seller->money() : engine().prefs().GetInt("money", 0);
  if (balance < cost) return false;
  PlayerData* profile = Tarn::Utils::LiveInstance(PlayerData::instance, engine());
  // Without the profile the price could not count as spent money; nothing is sold then.
  if (!profile) {
    engine().log().Warning("ShopItem: no profile to pay with");
    return false;
  }
  engine().log().Info("Buy");
  SetIsBought(true);
  profile->AddGold(-cost);
  if (seller) seller->UpdateMoney();
  return true;
}

}  // namespace Tarn::Module::Shop
