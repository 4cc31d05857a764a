#pragma once
// One item of the generic shop: its index in the shop, price and name, and whether it was
// bought, which the item remembers in the preference store under its own key.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Tarn::Module::Shop {

class ShopCounter;

class IBought {
 public:
  virtual ~IBought() = default;
  virtual bool isBought() const = 0;
  virtual void SetIsBought(bool value) = 0;
};

class IBuyable {
 public:
  virtual ~IBuyable() = default;
  virtual void Buy() = 0;
};

class ShopItem : public engine::Component, public IBought, public IBuyable {
 public:
  // Stored as 1 under "ShopItem" + selfId (the extension adds its category to the key).
  bool isBought() const override;
  void SetIsBought(bool value) override;
  // Pays with the profile's money (so it counts as spent); nothing when owned or short.
  // True when the item was bought by this call.
  bool TryBuy();
  void Buy() override { TryBuy(); }

  void Init(int id) { selfId = id; }
  int GetCost() const { return cost; }
  const std::string& GetName() const { return name; }

  int selfId = -1;
  int cost = 0;
  std::string name;
  engine::Ref<ShopCounter> shop;  // the shop selling it, set by the shop's Init

 protected:
  virtual std::string BoughtKey() const;
};

}  // namespace Tarn::Module::Shop
