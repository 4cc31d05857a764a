#pragma once
// A tackle item of the tab shop: bought flag stored per category ("ShopItem" + id + category,
// e.g. ShopItem0Rods), optionally owned from the start, and equipped into the profile.

#include <string>

#include "game/menu/module/ShopItem.h"
#include "game/menu/ShopType.h"

class ExtendShopItem : public Tarn::Module::Shop::ShopItem {
 public:
  void Init(ShopType type, int id) {
    parentShopType = type;
    selfId = id;
  }
  // Equips the item into its category's profile field; only a bought item can be equipped.
  // True when it was.
  bool Choose();
  bool GetIsChoosed() const;
  bool isBought() const override;

  ShopType parentShopType = ShopType::None;
  bool isBoughtAtStart = false;
  std::string itemSprite;   // may be empty
  std::string description;  // localization key

 protected:
  std::string BoughtKey() const override;
};
