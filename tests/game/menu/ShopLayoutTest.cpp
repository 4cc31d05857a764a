// Both shops on every screen shape: each block inside the screen and clear of the others on a
// wide screen, a small one and an upright phone, grown on the phone beyond the wide layout's
// scaled-down size, and pressed where it is drawn.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/Shop.h"
#include "game/menu/ShopController.h"
#include "tests/game/menu/MenuFixture.h"

namespace {

using menu_test::MenuRun;

// The same numbers are set as the engine's screen size in OnScreen and used as the bounds in
// ExpectLaidOut, so they have to be in the unit of the drawn rectangles.
struct ScreenSize {
  int width, height;
};
// The second is exactly half of the first, so it changes the scale and not the shape. The third is
// the first turned upright and the only one higher than wide, so the size checks for the phone run
// on it alone.
constexpr ScreenSize kSizes[] = {{1280, 720}, {640, 360}, {720, 1280}};

std::string Named(ScreenSize s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

// A missing object is reported here and gives an empty rectangle, so the remaining blocks are
// still checked. That rectangle at 0,0 passes the bounds check, which makes this report the one
// that matters.
engine::ui::Rect Drawn(MenuRun& run, const std::string& path) {
  engine::GameObject* o = run.e.Find("MenuCanvas/" + path);
  EXPECT_NE(o, nullptr) << path << " is not on show";
  return o ? engine::ui::RectTransform::Of(*o).screenRect() : engine::ui::Rect{};
}

// The comparisons are strict, so blocks that only share an edge do not overlap: one from 0 to 100
// and one from 100 to 200 are clear of each other.
bool Overlap(const engine::ui::Rect& a, const engine::ui::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Every block on the screen and none over another.
void ExpectLaidOut(MenuRun& run, ScreenSize size, const std::vector<std::string>& blocks) {
  // Filled in the order of blocks, so that one index means the same block in both lists when pairs
  // are compared.
  std::vector<engine::ui::Rect> rects;
  for (const std::string& path : blocks) {
    const engine::ui::Rect r = Drawn(run, path);
    const std::string at = path + " at " + Named(size);
    // Half a pixel is allowed on every side for fractions left by scaling: on a 1280 wide screen a
    // block may reach 1280.5.
    EXPECT_GE(r.x, -0.5f) << at;
    EXPECT_GE(r.y, -0.5f) << at;
    EXPECT_LE(r.x + r.width, static_cast<float>(size.width) + 0.5f) << at;
    EXPECT_LE(r.y + r.height, static_cast<float>(size.height) + 0.5f) << at;
    rects.push_back(r);
  }
  // Starting at i + 1 takes each pair once and never sets a block against itself, which would
  // count as an overlap.
  for (std::size_t i = 0; i < blocks.size(); ++i)
    for (std::size_t j = i + 1; j < blocks.size(); ++j)
      EXPECT_FALSE(Overlap(rects[i], rects[j]))
          << blocks[i] << " and " << blocks[j] << " at " << Named(size);
}

// A real press and release at the middle of what is drawn.
void Tap(MenuRun& run, const std::string& path) {
  // The point comes from the drawn rectangle and goes in as pointer input, not as a click by path,
  // so a button that is drawn in one place and pressed in another fails the test.
  const engine::ui::Rect r = Drawn(run, path);
  const glm::vec2 at{r.x + r.width / 2.f, r.y + r.height / 2.f};
  auto& input = run.e.System<engine::Input>();
  input.PushMouseMove(at);
  input.PushMouseDown(at);
  // Press and release fall into separate frames, as they would from a hand.
  run.Frames(1);
  input.PushMouseUp(at);
  run.Frames(2);
}

// The scene was loaded before the size is set, so the layout gets two frames to follow the change.
// The welcome box is closed afterwards, to leave the screens free for presses. The same run comes
// back, so that calls can be chained.
MenuRun& OnScreen(MenuRun& run, ScreenSize size) {
  run.e.screen().width = size.width;
  run.e.screen().height = size.height;
  run.Frames(2);
  run.Dismiss();
  return run;
}

TEST(ShopLayout, TheTackleShopFitsEveryScreenAndItsButtonsArePressedWhereDrawn) {
  for (const ScreenSize size : kSizes) {
    MenuRun run;
    OnScreen(run, size).Click("MainScreen/ShopButton");
    run.Frames(2);
    std::vector<std::string> blocks = {"Money",
                                       "ShopScreen/Title",
                                       "ShopScreen/ItemName",
                                       "ShopScreen/ItemLevel",
                                       "ShopScreen/PrevButton",
                                       "ShopScreen/NextButton",
                                       "ShopScreen/BuyButton",
                                       "ShopScreen/Statistic",
                                       "ShopScreen/BackButton"};
    for (const char* tab :
         {"RodsTab", "LinesTab", "HooksTab", "BobbersTab", "ReelsTab", "BaitsTab"})
      blocks.push_back(std::string("ShopScreen/Tabs/") + tab);
    // The buy button shows: the first rod is owned, and another one equipped.
    run.profile().selectedRodId = 1;
    // The equipped rod has to be an owned one as well. The shop was opened before these changes to
    // the profile, so it is set up again for them to show.
    run.profile().rods[1].bought = true;
    run.menu().SetShop("Rods");
    run.menu().shop->SetShop();
    run.Frames(1);
    ExpectLaidOut(run, size, blocks);

    // The upright scale is 720 / 1280 = 0.5625. At that scale the 84 high button would be about 47
    // high; it must be more than 1.4 times that, about 66. For the statistic the limit is about
    // 425 of the 720 pixels.
    if (size.height > size.width) {
      // Larger than the wide layout at the upright scale (0.5625).
      EXPECT_GT(Drawn(run, "ShopScreen/BuyButton").height, 84.f * 0.5625f * 1.4f);
      EXPECT_GT(Drawn(run, "ShopScreen/Statistic").width, 540.f * 0.5625f * 1.4f);
    }
    Shop& shop = *run.menu().shop;
    Tap(run, "ShopScreen/BuyButton");  // the owned first rod is equipped again
    EXPECT_EQ(run.profile().selectedRodId, 0) << Named(size);
    Tap(run, "ShopScreen/NextButton");
    EXPECT_EQ(shop.curItem, 1) << Named(size);
    // Comes last because it leaves the rods, which the two presses before it depend on.
    Tap(run, "ShopScreen/Tabs/HooksTab");
    EXPECT_EQ(shop.productName, "Hooks") << Named(size);
  }
}

TEST(ShopLayout, TheTabShopFitsEveryScreenAndItsButtonsArePressedWhereDrawn) {
  for (const ScreenSize size : kSizes) {
    MenuRun run;
    // The gold is there before the shop opens, so that the purchase further down can go through.
    OnScreen(run, size).profile().SetGold(5000);
    run.Click("MainScreen/ShopButton");
    // The reels tab of the tackle shop leads to the other shop screen, whose blocks are checked
    // from here on.
    run.Click("ShopScreen/Tabs/ReelsTab");
    run.Frames(2);
    std::vector<std::string> blocks = {"Money", "GearShopScreen/Title",
                                       "GearShopScreen/BackButton"};
    for (const char* tab : {"BobbersTab", "ReelsTab", "BaitsTab", "MoreTab"})
      blocks.push_back(std::string("GearShopScreen/Tabs/") + tab);
    for (int slot = 0; slot < 4; ++slot)
      blocks.push_back("GearShopScreen/Panel/Strip/Item" + std::to_string(slot));
    ExpectLaidOut(run, size, blocks);
    if (size.height > size.width) {
      EXPECT_GT(Drawn(run, "GearShopScreen/Panel/Strip/Item0").height, 400.f * 0.5625f * 1.4f);
    }

    // The purchase is read back from the store, under a key made of the slot and the category. The
    // default of 0 stands for not bought, so only a recorded purchase gives 1.
    Tap(run, "GearShopScreen/Panel/Strip/Item3/BuyButton");
    EXPECT_EQ(run.e.prefs().GetInt("ShopItem3Reels", 0), 1) << Named(size);
    // Tap presses whatever lies at that point, so a message box still open would get in the way of
    // the next tab.
    run.Dismiss();
    Tap(run, "GearShopScreen/Tabs/MoreTab");
    EXPECT_TRUE(run.Shown("GearShopScreen/ComingSoon")) << Named(size);
    // Laid out once more, because the notice now takes the place of the item slots and has to stay
    // clear of the title, the money and the back button.
    ExpectLaidOut(run, size,
                  {"Money", "GearShopScreen/Title", "GearShopScreen/ComingSoon",
                   "GearShopScreen/BackButton"});
  }
}

}  // namespace
