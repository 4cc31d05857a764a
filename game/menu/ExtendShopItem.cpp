/*
 * Decides whether a tackle item is owned and equipped, and equips it. Ownership is a preference
 * flag under a key built from id and category, so Init must have set both before it is asked for;
 * the equipped item is the id held in the profile field that EquipField picks for the category.
 */
#include "game/menu/ExtendShopItem.h"

#include "engine/core/Engine.h"
#include "game/foundation/LiveInstance.h"
#include "game/profile/PlayerData.h"

namespace {

// The profile field a category equips into; none for ShopType::None.
int* EquipField(PlayerData& p, ShopType type) {
  switch (type) {
    case ShopType::Rods: return &p.selectedRodId;
    case ShopType::FishingLines: return &p.selectedLineId;
    case ShopType::Hooks: return &p.selectedHookId;
    // The tab shop's own bobber choice: the match's bobber stays as it was.
    case ShopType::Bobbers: return &p.selectedFakeBobberId;
    case ShopType::Reels: return &p.selectedReelID;
    case ShopType::Baits: return &p.selectedBaitID;
    case ShopType::None: break;
  }
  return nullptr;
}

}  // namespace

std::string ExtendShopItem::BoughtKey() const {
  return "ShopItem" + std::to_string(selfId) + std::string(ShopTypeName(parentShopType));
}

bool ExtendShopItem::isBought() const {
  const std::string key = BoughtKey();
  // A stored flag overrides isBoughtAtStart even when it is 0; the starting value counts only
  // while no key exists.
  if (!engine().prefs().HasKey(key)) return isBoughtAtStart;
  return engine().prefs().GetInt(key, 0) == 1;
}

bool ExtendShopItem::Choose() {
  PlayerData* p = Tarn::Utils::LiveInstance(PlayerData::instance, engine());
  if (!p || !isBought()) return false;
  int* field = EquipField(*p, parentShopType);
  // With ShopType::None there is no field, so nothing is equipped.
  if (!field) return false;
  *field = selfId;
  return true;
}

bool ExtendShopItem::GetIsChoosed() const {
  PlayerData* p = Tarn::Utils::LiveInstance(PlayerData::instance, engine());
  if (!p)
    if (auto* found = engine().FindObjectOfType<PlayerData>()) {
      found->StartFunc();
      p = found;
    }
  if (!p) return false;
  const int* field = EquipField(*p, parentShopType);
  return field && *field == selfId;
}
