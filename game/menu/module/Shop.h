#pragma once
// The generic shop: the items on sale, the money balance (the store's "money", the game's one
// money) and its label, and the view that draws the items. One per scene, found through
// instance(). Its items and view answer to it through ShopCounter, which Init gives them.

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/menu/module/ShopCounter.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace Tarn::Module::Shop {

class ShopItem;
class ShopUI;

class Shop : public ShopCounter {
 public:
  // The cached shop, or the shop of the loaded scenes when none is cached or it is gone.
  static Shop* instance();
  // Caches shop unless a live one is cached already (that is logged and the old one kept).
  static void SetInstance(Shop* shop);

  // The stored balance; setting it stores, saves and shows it.
  int money() const override;
  void SetMoney(int value);

  // Numbers the items, hands them and the view this shop, reads the money, redraws.
  void Init() override;
  void UpdateMoney() override;
  ShopItem* GetItemById(int id) const override;
  int GetItemsCount() const override { return static_cast<int>(items.size()); }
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
