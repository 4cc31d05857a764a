#pragma once
// What the items and views of a shop may ask of the shop that holds them: the balance, the
// items and a full redraw. The shop hands each child this reference as it lays them out, so a
// child never needs the shop's own type and two shops in one scene never answer for each other.
// A child used before any shop laid it out asks the first shop of the scene
// (`Tarn::Utils::WiredOrFound(shop, engine())`).

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Tarn::Module::Shop {

class ShopItem;

class ShopCounter : public engine::Component {
 public:
  virtual int money() const = 0;
  virtual void UpdateMoney() = 0;
  virtual ShopItem* GetItemById(int id) const = 0;
  virtual int GetItemsCount() const = 0;
  virtual void Init() = 0;
};

}  // namespace Tarn::Module::Shop
