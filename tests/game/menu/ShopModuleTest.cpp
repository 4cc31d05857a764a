// The generic shop hands its items and its view a reference to itself as it lays them out: two
// shops in one scene each answer for their own items, with their own balance.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menu/module/Shop.h"
#include "game/menu/module/ShopItem.h"
#include "game/menu/module/ShopUI.h"
#include "game/menu/module/ShopUIElement.h"
#include "game/menu/module/SingleItemShopVisualize.h"

namespace {

using namespace Tarn::Module::Shop;

struct Stall {
  Shop* shop = nullptr;
  ShopUIElement* element = nullptr;
  engine::ui::Button* buy = nullptr;
};

// A shop with one item of `cost` shown by one element, its balance under `key`.
Stall MakeStall(engine::Engine& e, const std::string& name, const std::string& key, int cost) {
  Stall s;
  engine::GameObject* root = e.CreateGameObject(name);
  s.shop = root->AddComponent<Shop>();
  s.shop->moneyPrefsKey = key;
  auto* item = e.CreateGameObject("Item", root)->AddComponent<ShopItem>();
  item->cost = cost;
  s.shop->items.emplace_back(item);
  auto* view = root->AddComponent<ShopUI>();
  engine::GameObject* slot = e.CreateGameObject("Slot", root);
  s.element = slot->AddComponent<ShopUIElement>();
  s.buy = slot->AddComponent<engine::ui::Button>();
  s.element->buyButton = s.buy;
  s.element->costText = slot->AddComponent<engine::ui::Text>();
  view->elements.emplace_back(s.element);
  s.shop->shopUI = view;
  return s;
}

TEST(ShopModule, EachShopsItemsAndViewsAnswerToThatShop) {
  engine::Engine e;
  e.prefs().SetInt("money", 0);
  e.prefs().SetInt("pearls", 500);
  const Stall coins = MakeStall(e, "CoinShop", "money", 300);
  const Stall pearls = MakeStall(e, "PearlShop", "pearls", 300);
  coins.shop->Init();
  pearls.shop->Init();
  e.Step(1.0 / 60);
  EXPECT_FALSE(coins.buy->interactable) << "no coins";
  EXPECT_TRUE(pearls.buy->interactable) << "read from its own shop's balance, not the first shop's";
  EXPECT_EQ(pearls.element->GetShopItem(), pearls.shop->GetItemById(0));

  // Its press redraws its own shop: a price changed behind the view shows on that shop only.
  pearls.shop->GetItemById(0)->cost = 800;
  coins.shop->GetItemById(0)->cost = 100;
  pearls.shop->GetItemById(0)->SetIsBought(true);
  pearls.element->OnBuyButtonClick();
  EXPECT_EQ(pearls.element->costText->text(), "800");
  EXPECT_EQ(coins.element->costText->text(), "300");
}

TEST(ShopModule, TheOneItemViewStepsRoundItsShopsItemsBothWays) {
  engine::Engine e;
  engine::GameObject* root = e.CreateGameObject("Shop");
  auto* shop = root->AddComponent<Shop>();
  for (int i = 0; i < 3; ++i)
    shop->items.emplace_back(
        e.CreateGameObject("Item" + std::to_string(i), root)->AddComponent<ShopItem>());
  auto* view = root->AddComponent<ShopUI>();
  auto* single = e.CreateGameObject("Single", root)->AddComponent<SingleItemShopVisualize>();
  view->elements.emplace_back(single);
  shop->shopUI = view;
  shop->Init();
  e.Step(1.0 / 60);
  single->ChangeItem(-1);
  EXPECT_EQ(single->GetCurrentItemId(), 2);
  EXPECT_TRUE(shop->GetItemById(2)->gameObject()->activeSelf());
  EXPECT_FALSE(shop->GetItemById(0)->gameObject()->activeSelf());
  single->ChangeItem(1);
  EXPECT_EQ(single->GetCurrentItemId(), 0);
}

}  // namespace
