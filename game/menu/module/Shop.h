#pragma once
// The generic shop: the items on sale, the money balance (the store's "money", the game's one
// money) and its label, and the view that draws the items. One per scene, found through
// instance().

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace Tarn::Module::Shop {

class ShopItem;
class ShopUI;

class Shop : public engine::Component {
 public:
  // The cached shop, or the shop of the loaded scenes when none is cached or it is gone.
  static Shop* instance();
  // Caches shop unless a live one is cached already (that is logged and the old one kept).
  static void SetInstance(Shop* shop);

  // The stored balance; setting it stores, saves and shows it.
  int money() const;
  void SetMoney(int value);

  virtual void Init();
  void UpdateMoney();
  ShopItem* GetItemById(int id) const;
  int GetItemsCount() const { return static_cast<int>(items.size()); }
  // A 2000 top-up that does not count as earned money; no step of the game calls it.
  void AddMoney200000();

  void Awake() override;
  void OnDestroy() override;

  std::string moneyPrefsKey = "money";
  engine::Ref<engine::ui::Text> moneyText;
  std::vector<engine::Ref<ShopItem>> items;
  engine::Ref<ShopUI> shopUI;

 private:
  static engine::Ref<Shop> _instance;
};

}  // namespace Tarn::Module::Shop
