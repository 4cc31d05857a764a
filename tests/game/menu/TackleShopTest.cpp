// The tackle shop on the real menu scene: its category tabs are one choice, the item on show is
// bought only with the money for it and equipped only once owned, and a stored choice the
// catalog no longer has comes back as the starter item.

#include <gtest/gtest.h>

#include "engine/ui/Toggle.h"
#include "game/foundation/LocalizationService.h"
#include "game/menu/Shop.h"
#include "tests/game/menu/MenuFixture.h"

namespace {

using menu_test::MenuRun;

bool TabOn(MenuRun& run, const char* tab) {
  engine::GameObject* o =
      run.e.FindIncludingInactive(std::string("MenuCanvas/ShopScreen/Tabs/") + tab);
  auto* t = o ? o->GetComponent<engine::ui::Toggle>() : nullptr;
  return t && t->isOn();
}

void OpenShop(MenuRun& run, int money) {
  run.profile().SetGold(money);
  run.Dismiss();
  run.Click("MainScreen/ShopButton");
  ASSERT_TRUE(run.Shown("ShopScreen"));
}

TEST(TackleShop, TheTabsAreOneChoiceAndTheShopOpensAgainOnTheFirstRod) {
  MenuRun run;
  OpenShop(run, 0);
  Shop& shop = *run.menu().shop;
  EXPECT_TRUE(TabOn(run, "RodsTab"));
  run.Click("ShopScreen/Tabs/LinesTab");
  EXPECT_TRUE(TabOn(run, "LinesTab"));
  EXPECT_FALSE(TabOn(run, "RodsTab"));
  EXPECT_EQ(shop.productName, "Lines");
  run.Click("ShopScreen/NextButton");
  run.Click("ShopScreen/Tabs/LinesTab");  // the choice in use stays, the item too
  EXPECT_TRUE(TabOn(run, "LinesTab"));
  EXPECT_EQ(shop.curItem, 1);

  // The floats lead to the tab shop, on its floats tab; the browser's choice is untouched.
  run.Click("ShopScreen/Tabs/BobbersTab");
  EXPECT_TRUE(run.Shown("GearShopScreen"));
  EXPECT_TRUE(TabOn(run, "LinesTab"));

  run.Click("GearShopScreen/BackButton");
  run.Click("ShopScreen/BackButton");
  run.Click("MainScreen/ShopButton");
  EXPECT_TRUE(TabOn(run, "RodsTab"));
  EXPECT_EQ(shop.productName, "Rods");
  EXPECT_EQ(shop.curItem, 0);
  run.Click("ShopScreen/NextButton");
  run.Click("ShopScreen/BackButton");
  run.Click("MainScreen/ShopButton");  // rods were the choice already: still the first rod
  EXPECT_EQ(shop.curItem, 0);
}

TEST(TackleShop, ShortMoneyBuysNothingAndOnlyWhatIsOwnedIsEquipped) {
  MenuRun run;
  OpenShop(run, 0);
  Shop& shop = *run.menu().shop;
  run.Click("ShopScreen/NextButton");
  const int price = shop.costs[1];
  ASSERT_GT(price, 0);
  run.profile().SetGold(price - 1);
  shop.GetCurrentItemInfo();
  EXPECT_FALSE(run.Interactable("ShopScreen/BuyButton"));
  // A press that arrives anyway (the money moved since the redraw) is refused.
  shop.OnBuyButtonClick();
  EXPECT_EQ(run.profile().gold(), price - 1);
  EXPECT_FALSE(run.profile().rods[1].bought);
  EXPECT_FALSE(shop.objectsBought[1]);
  // Nor can it be equipped unowned.
  shop.SelectItem();
  EXPECT_EQ(run.profile().selectedRodId, 0);

  run.profile().SetGold(price);
  shop.GetCurrentItemInfo();
  run.Click("ShopScreen/BuyButton");
  EXPECT_EQ(run.profile().gold(), 0);
  EXPECT_TRUE(run.profile().rods[1].bought);
  EXPECT_EQ(run.TextAt("ShopScreen/CostText"), MenuRun::Localized("shopChoose"));
  EXPECT_EQ(run.profile().selectedRodId, 0) << "bought, not yet equipped";

  // The owned rod's button equips it and costs nothing, however often it is pressed.
  run.profile().SetGold(5000);
  run.Click("ShopScreen/BuyButton");
  EXPECT_EQ(run.profile().selectedRodId, 1);
  EXPECT_EQ(run.TextAt("ShopScreen/CostText"), MenuRun::Localized("shopChosen"));
  shop.OnBuyButtonClick();
  EXPECT_EQ(run.profile().gold(), 5000);
  EXPECT_EQ(run.e.prefs().GetInt("selectedRodId", -1), 1) << "kept at once";
}

TEST(TackleShop, AStoredRodTheCatalogNoLongerHasShowsTheStarterRodEquipped) {
  auto prefs = engine::PreferenceStore::InMemory();
  prefs->SetInt("selectedRodId", 40);
  MenuRun run(std::move(prefs));
  OpenShop(run, 0);
  EXPECT_EQ(run.profile().selectedRodId, 0);
  EXPECT_EQ(run.menu().shop->selectedItemId, 0);
  EXPECT_EQ(run.TextAt("ShopScreen/CostText"), MenuRun::Localized("shopChosen"));
  EXPECT_TRUE(run.Errors().empty()) << run.Errors().front();
}

// The catalog names rods in Chinese and lines and hooks in English; the shop shows the string
// tables' names in the player's language, and a switch while the shop is up relabels it.
TEST(TackleShop, RodsLinesAndHooksAreNamedInThePlayersLanguageAndRelabelledOnASwitch) {
  struct Names {
    const char* language;
    const char* rod1;
    const char* line0;
    const char* hook0;
  };
  const Names table[] = {
      {"English", "Forager MkI", "Waistband Elastic", "Bent Nail"},
      {"Russian", "Добытчик MkI", "Бельевая резинка", "Гнутый гвоздь"},
      {"ChineseSimplified", "觅食者 MKI", "松紧带", "弯钉子"},
  };
  MenuRun run;
  // Back to English for the next test, while the engine it writes the choice to still runs.
  struct Restore {
    ~Restore() { Tarn::Localization::LocalizationService::Instance().Localization("English"); }
  } restore;
  auto& texts = Tarn::Localization::LocalizationService::Instance();
  OpenShop(run, 0);
  for (const Names& names : table) {
    SCOPED_TRACE(names.language);
    texts.Localization(names.language);
    run.Click("ShopScreen/Tabs/LinesTab");
    EXPECT_EQ(run.TextAt("ShopScreen/ItemName"), names.line0);
    run.Click("ShopScreen/Tabs/RodsTab");
    run.Click("ShopScreen/NextButton");
    EXPECT_EQ(run.TextAt("ShopScreen/ItemName"), names.rod1);
    run.Click("ShopScreen/Tabs/HooksTab");
    EXPECT_EQ(run.TextAt("ShopScreen/ItemName"), names.hook0);
  }
  // On screen in Chinese, the hook turns Russian with no redraw asked for.
  texts.Localization("Russian");
  EXPECT_EQ(run.TextAt("ShopScreen/ItemName"), "Гнутый гвоздь");
  EXPECT_EQ(run.menu().shop->names[0], "Bended nail") << "the catalog keeps its own name";
}

}  // namespace
