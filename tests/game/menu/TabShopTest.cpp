// The tab shop on the real menu scene: floats, reels and baits bought with the game's money
// and equipped into the profile, their owned flags under their own keys, the refusals, and
// the coming-soon tab.

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/match/controller/Poppup.h"
#include "game/match/controller/PoppupController.h"
#include "game/menu/ExtendShop.h"
#include "game/menu/ExtendShopItem.h"
#include "game/menu/ExtendShopUIElement.h"
#include "game/menu/ShopController.h"
#include "tests/game/menu/MenuFixture.h"

namespace {

using menu_test::MenuRun;

// The menu on the tab shop's tab `tab` (0 floats, 1 reels, 2 baits, 3 more) with `money`.
void OpenTab(MenuRun& run, const char* tab, int money) {
  run.profile().SetGold(money);
  run.Dismiss();
  run.Click("MainScreen/ShopButton");
  run.Click(std::string("ShopScreen/Tabs/") + tab);
  ASSERT_TRUE(run.Shown("GearShopScreen"));
}

std::string Message(MenuRun& run) {
  Poppup& box = *run.menu().poppupController->poppup;
  return box.isShown() ? box.messageText->text() : std::string();
}

TEST(TabShop, BuyingPaysOnceAndEquippingNeedsTheItemOwned) {
  MenuRun run;
  OpenTab(run, "ReelsTab", 900);
  ASSERT_TRUE(run.Shown("GearShopScreen/Panel/Strip/Item3"));
  EXPECT_EQ(run.TextAt("GearShopScreen/Panel/Strip/Item1/BuyButton/Caption"), "850");
  EXPECT_TRUE(run.Interactable("GearShopScreen/Panel/Strip/Item1/BuyButton"));
  EXPECT_FALSE(run.Interactable("GearShopScreen/Panel/Strip/Item2/BuyButton"))
      << "1350 is more than 900";
  EXPECT_TRUE(run.Shown("GearShopScreen/Panel/Strip/Item0/BuyButton/ChooseText"))
      << "the starter reel is owned";

  run.Click("GearShopScreen/Panel/Strip/Item1/BuyButton");
  EXPECT_EQ(run.profile().gold(), 50);
  EXPECT_EQ(run.profile().spendedGoldForAchievement, 850);
  EXPECT_EQ(run.e.prefs().GetInt("ShopItem1Reels", 0), 1);
  EXPECT_EQ(Message(run), MenuRun::Localized("shopBargain"));
  EXPECT_EQ(run.profile().selectedReelID, 0) << "bought, not yet equipped";
  run.Dismiss();

  // The second press equips; a third press on the owned item pays nothing again.
  run.Click("GearShopScreen/Panel/Strip/Item1/BuyButton");
  EXPECT_EQ(run.profile().selectedReelID, 1);
  run.Click("GearShopScreen/Panel/Strip/Item1/BuyButton");
  EXPECT_EQ(run.profile().gold(), 50);
  EXPECT_EQ(run.TextAt("GearShopScreen/Panel/Strip/Item1/BuyButton/ChooseText"),
            MenuRun::Localized("shopChosen"));

  // An item that is not owned cannot be equipped, whoever asks.
  auto* reel3 = dynamic_cast<ExtendShopItem*>(
      run.e.FindObjectOfType<ShopController>()->infos[1].items[3].get());
  ASSERT_NE(reel3, nullptr);
  EXPECT_FALSE(reel3->Choose());
  EXPECT_EQ(run.profile().selectedReelID, 1);
}

TEST(TabShop, ShortMoneyIsRefusedWithItsMessageAndNothingChanges) {
  MenuRun run;
  OpenTab(run, "BaitsTab", 100);
  auto& tabs = *run.e.FindObjectOfType<ShopController>();
  // The button is greyed, but a press that arrives anyway (the money moved since) is refused.
  auto* item = tabs.infos[2].items[1].get();
  ASSERT_NE(item, nullptr);
  ExtendShopUIElement* element = nullptr;
  for (auto* e : run.e.FindObjectsOfType<ExtendShopUIElement>())
    if (e->GetShopItem() == item) element = e;
  ASSERT_NE(element, nullptr);
  element->OnBuyButtonClick();
  EXPECT_EQ(Message(run), MenuRun::Localized("shopNotEnoughMoney"));
  EXPECT_EQ(run.profile().gold(), 100);
  EXPECT_FALSE(item->isBought());
  EXPECT_FALSE(run.e.prefs().HasKey("ShopItem1Baits"));
}

TEST(TabShop, OwnedFlagsAreKeptPerCategoryAndABobberGoesToTheTabShopsOwnChoice) {
  MenuRun run;
  OpenTab(run, "BobbersTab", 1000);
  run.Click("GearShopScreen/Panel/Strip/Item1/BuyButton");
  run.Dismiss();
  run.Click("GearShopScreen/Panel/Strip/Item1/BuyButton");
  EXPECT_EQ(run.e.prefs().GetInt("ShopItem1Bobbers", 0), 1);
  EXPECT_FALSE(run.e.prefs().HasKey("ShopItem1Reels"));
  EXPECT_EQ(run.profile().selectedFakeBobberId, 1);
  EXPECT_EQ(run.profile().selectedBobberId, 0) << "the match's float is not the tab shop's";
  // Three floats, four slots: the last slot is hidden and the strip is as wide as three.
  EXPECT_FALSE(run.Shown("GearShopScreen/Panel/Strip/Item3"));

  run.Click("GearShopScreen/Tabs/MoreTab");
  EXPECT_TRUE(run.Shown("GearShopScreen/ComingSoon"));
  EXPECT_FALSE(run.Shown("GearShopScreen/Panel"));
}

TEST(TabShop, AStoredChoiceThatTheCatalogNoLongerHasEquipsNothing) {
  auto prefs = engine::PreferenceStore::InMemory();
  prefs->SetInt("money", 500);
  prefs->SetInt("selectedBaitID", 9);
  MenuRun run(std::move(prefs));
  OpenTab(run, "BaitsTab", 500);
  EXPECT_EQ(run.profile().selectedBaitID, 0) << "the profile falls back to the starter bait";
  EXPECT_EQ(run.TextAt("GearShopScreen/Panel/Strip/Item0/BuyButton/ChooseText"),
            MenuRun::Localized("shopChosen"));
  EXPECT_TRUE(run.Errors().empty()) << run.Errors().front();
}

// Floats and reels have no names in the catalog: the string tables name them, in the language
// the player reads when the strip is drawn, and each item is drawn as itself.
TEST(TabShop, FloatsAndReelsAreNamedInThePlayersLanguageAndEachIsDrawn) {
  MenuRun run;
  OpenTab(run, "BobbersTab", 0);
  auto layers = [&](int slot) {
    std::vector<engine::Color> shown;
    engine::GameObject* drawing =
        run.Find("GearShopScreen/Panel/Strip/Item" + std::to_string(slot) + "/Picture/Drawing");
    EXPECT_NE(drawing, nullptr);
    if (drawing)
      for (engine::Transform* layer : drawing->transform().children())
        if (layer->gameObject().activeSelf())
          shown.push_back(layer->gameObject().GetComponent<engine::ui::Image>()->color());
    return shown;
  };
  EXPECT_EQ(run.TextAt("GearShopScreen/Panel/Strip/Item1/Name"), "PENCIL FLOAT");
  EXPECT_GE(layers(0).size(), 4u);
  EXPECT_NE(layers(0), layers(1)) << "two floats, two pictures";

  Tarn::Localization::LocalizationService::Instance().Localization("Russian");
  run.Click("GearShopScreen/Tabs/ReelsTab");
  EXPECT_EQ(run.TextAt("GearShopScreen/Panel/Strip/Item3/Name"), MenuRun::Localized("nameReels3"));
  EXPECT_EQ(MenuRun::Localized("nameReels3"), "Трофейная катушка");
  const auto reel = layers(1);
  run.Click("GearShopScreen/Tabs/BobbersTab");
  EXPECT_NE(reel, layers(1)) << "the slot draws what it now shows";
  Tarn::Localization::LocalizationService::Instance().Localization("English");
}

}  // namespace
