// The screens on the way to a match and the menu's pop-ups, as a player sees them on a wide
// screen, a small one, an upright phone and an upright tablet.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "game/profile/PlayerData.h"
#include "SceneFixture.h"

namespace {

using scenes_test::SceneRun;

struct Size {
  int width, height;
};
constexpr Size kSizes[] = {{1280, 720}, {640, 360}, {720, 1280}, {768, 1024}};

std::string At(Size size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

void SetScreen(SceneRun& run, Size size) {
  run.e.screen().width = size.width;
  run.e.screen().height = size.height;
}

bool Overlap(const engine::ui::Rect& a, const engine::ui::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Inside(const engine::ui::Rect& inner, const engine::ui::Rect& outer) {
  constexpr float kSlack = 0.5f;
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.width <= outer.x + outer.width + kSlack &&
         inner.y + inner.height <= outer.y + outer.height + kSlack;
}

engine::ui::Rect Drawn(SceneRun& run, const std::string& path) {
  engine::GameObject* o = run.e.Find(path);
  EXPECT_TRUE(o) << path << " is not on screen";
  return o ? engine::ui::RectTransform::Of(*o).screenRect() : engine::ui::Rect{};
}

// Each block inside the screen, and no two over each other.
void ExpectApart(SceneRun& run, const std::vector<std::string>& paths, Size size,
                 const std::string& at) {
  const engine::ui::Rect screen{0.f, 0.f, static_cast<float>(size.width),
                                static_cast<float>(size.height)};
  std::vector<engine::ui::Rect> rects;
  for (const std::string& path : paths) {
    rects.push_back(Drawn(run, path));
    EXPECT_TRUE(Inside(rects.back(), screen)) << path << " runs off the screen at " << at;
  }
  for (std::size_t i = 0; i < paths.size(); ++i)
    for (std::size_t j = i + 1; j < paths.size(); ++j)
      EXPECT_FALSE(Overlap(rects[i], rects[j])) << paths[i] << " and " << paths[j] << " at " << at;
}

// The location cards and the level grid: every block on the screen and clear of the others,
// the padlock, the requirement and the video offer inside their card and apart, large enough
// to tap upright, and a card and a level pressed where they are drawn.
TEST(MenuLayout, TheLocationAndLevelScreensFitEveryScreenShape) {
  for (const Size size : kSizes) {
    SceneRun run;
    SetScreen(run, size);
    run.OpenMenu();
    const std::string at = At(size);
    const bool upright = size.height > size.width;
    // The part of the wide layout an upright screen shows it at.
    const float fitted =
        upright ? static_cast<float>(size.width) / 1280.f : static_cast<float>(size.height) / 720.f;

    run.Click("MenuCanvas/MainScreen/TournamentButton");
    run.Click("MenuCanvas/MessageBox/OkButton");
    run.Frames(2);
    const std::string list = "MenuCanvas/LocationScreen/";
    std::vector<std::string> blocks = {list + "Title", list + "BackButton", "MenuCanvas/Money"};
    for (int i = 0; i < 4; ++i) blocks.push_back(list + "Location" + std::to_string(i));
    ExpectApart(run, blocks, size, at);
    for (int i = 1; i < 4; ++i) {
      const std::string card = list + "Location" + std::to_string(i);
      std::vector<std::string> parts = {card + "/Name", card + "/Lock/RequiredLevel",
                                        card + "/Lock/Padlock"};
      if (i == 1) parts.push_back(card + "/Lock/UnlockVideoButton");
      for (const std::string& part : parts)
        EXPECT_TRUE(Inside(Drawn(run, part), Drawn(run, card))) << part << " at " << at;
      for (std::size_t p = 0; p < parts.size(); ++p)
        for (std::size_t q = p + 1; q < parts.size(); ++q)
          EXPECT_FALSE(Overlap(Drawn(run, parts[p]), Drawn(run, parts[q])))
              << parts[p] << " and " << parts[q] << " at " << at;
    }
    if (upright) {
      EXPECT_GT(Drawn(run, list + "Location0").height, 330.f * fitted * 1.5f) << at;
      EXPECT_GT(Drawn(run, list + "BackButton").height, 76.f * fitted * 1.4f) << at;
    }

    run.Click(list + "Location0");
    run.Frames(2);
    const std::string levels = "MenuCanvas/LevelScreen/";
    blocks = {levels + "Title", levels + "BackButton", "MenuCanvas/Money"};
    for (int i = 1; i <= 20; ++i) blocks.push_back(levels + "Levels/Level" + std::to_string(i));
    ExpectApart(run, blocks, size, at);
    for (const int i : {2, 20}) {
      const std::string button = levels + "Levels/Level" + std::to_string(i);
      EXPECT_TRUE(Inside(Drawn(run, button + "/Padlock"), Drawn(run, button))) << button;
      for (const char* other : {"/Picture", "/Caption"})
        EXPECT_FALSE(Overlap(Drawn(run, button + "/Padlock"), Drawn(run, button + other)))
            << button << other << " at " << at;
    }
    if (upright) {
      EXPECT_GT(Drawn(run, levels + "Levels/Level1").height, 96.f * fitted * 1.5f) << at;
    }

    run.Click(levels + "Levels/Level1");
    run.Frames(1);
    EXPECT_EQ(PlayerData::instance->selectedLevelId, 0) << at;
    EXPECT_EQ(PlayerData::instance->loadSceneName, "game") << at;
  }
}

// The More screen: its two columns of service buttons, every button on the screen and clear
// of the others, larger upright than the wide layout scaled down, the way back pressed where
// it is drawn.
TEST(MenuLayout, TheServicesFitEveryScreenShape) {
  for (const Size size : kSizes) {
    SceneRun run;
    SetScreen(run, size);
    run.OpenMenu();
    run.Click("MenuCanvas/MainScreen/SideBar/ServicesButton");
    run.Frames(2);
    const std::string screen = "MenuCanvas/ServiceScreen/";
    std::vector<std::string> blocks = {screen + "Title", screen + "BackButton", "MenuCanvas/Money"};
    for (const char* column : {"Services", "Links"}) {
      engine::GameObject* o = run.e.Find(screen + column);
      ASSERT_TRUE(o) << column;
      for (const engine::Transform* button : o->transform().children())
        if (button->gameObject().activeInHierarchy())
          blocks.push_back(screen + column + "/" + button->gameObject().name());
    }
    ExpectApart(run, blocks, size, At(size));
    if (size.height > size.width) {
      EXPECT_GT(Drawn(run, screen + "Links/RateUsButton").height,
                70.f * static_cast<float>(size.width) / 1280.f * 1.4f);
    }
    run.Click(screen + "BackButton");
    run.Frames(1);
    EXPECT_TRUE(run.e.Find("MenuCanvas/MainScreen")) << At(size);
  }
}

// The instance ids of an object and everything under it.
void Under(const engine::Transform& t, std::set<std::uint64_t>& ids) {
  ids.insert(t.gameObject().instanceId());
  for (const engine::Transform* child : t.children()) Under(*child, ids);
}

// The box of a pop-up hides the words under it: drawn opaque, and over every text it covers
// that is not its own. The purse is left lit over the reward panels, where the coins are seen
// arriving.
void ExpectHides(SceneRun& run, const std::string& popup, const std::string& box,
                 const std::string& at) {
  engine::GameObject* root = run.e.Find(popup);
  engine::GameObject* face = run.e.Find(box);
  ASSERT_TRUE(root && face) << popup << " is not up at " << at;
  std::set<std::uint64_t> own;
  Under(root->transform(), own);
  if (popup.find("Reward") != std::string::npos)
    Under(run.e.Find("MenuCanvas/Money")->transform(), own);
  std::vector<const engine::ui::DrawItem*> order;
  const std::vector<engine::ui::CanvasDrawList> lists = engine::ui::DrawList::Build(run.e);
  for (const engine::ui::CanvasDrawList& list : lists)
    for (const engine::ui::DrawItem& item : list.items) order.push_back(&item);
  std::size_t boxAt = order.size();
  for (std::size_t i = 0; i < order.size(); ++i)
    if (order[i]->objectId == face->instanceId()) boxAt = i;
  ASSERT_LT(boxAt, order.size()) << box << " is not drawn at " << at;
  const engine::ui::DrawItem& drawn = *order[boxAt];
  EXPECT_GE(drawn.color.a, 0.999f) << box << " lets the screen under it show at " << at;
  int covered = 0;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const engine::ui::DrawItem& item = *order[i];
    if (!item.text || item.text->text.empty() || own.count(item.objectId)) continue;
    if (!Overlap(item.screenRect, drawn.screenRect)) continue;
    EXPECT_LT(i, boxAt) << "\"" << item.text->text << "\" is drawn over " << box << " at " << at;
    ++covered;
  }
  EXPECT_GT(covered, 0) << box << " covers no words: the case shows nothing at " << at;
}

TEST(MenuLayout, APopUpHidesTheWordsUnderIt) {
  for (const Size size : {Size{1280, 720}, Size{720, 1280}}) {
    const std::string at = At(size);
    SceneRun run;
    SetScreen(run, size);
    run.Load("Menu");
    run.Frames(2);
    // A new profile's greeting over the main screen, then the day's reward.
    ExpectHides(run, "MenuCanvas/MessageBox", "MenuCanvas/MessageBox/Box", at);
    run.Click("MenuCanvas/MessageBox/OkButton");
    run.Seconds(1.2);
    ExpectHides(run, "MenuCanvas/DailyRewardPanel", "MenuCanvas/DailyRewardPanel/Box", at);
    // The purse is drawn over the panel, so it must not cover any of it.
    ExpectApart(run, {"MenuCanvas/Money", "MenuCanvas/DailyRewardPanel/Box"}, size, at);
    EXPECT_TRUE(Inside(Drawn(run, "MenuCanvas/DailyRewardPanel/CollectButton"),
                       Drawn(run, "MenuCanvas/DailyRewardPanel/Box")))
        << at;
    run.Click("MenuCanvas/DailyRewardPanel/CollectButton");
    run.Frames(2);
    // What a locked card of free fishing needs, over the cards.
    run.Click("MenuCanvas/MainScreen/FreeFishingButton");
    run.Click("MenuCanvas/MessageBox/OkButton");
    run.Frames(2);
    run.Click("MenuCanvas/LocationScreen/Location2/Lock");
    run.Frames(2);
    ExpectHides(run, "MenuCanvas/LocationScreen/NeedGreatFishPopup",
                "MenuCanvas/LocationScreen/NeedGreatFishPopup/Box", at);
    // Upright, the boxes grow to the phone's width rather than showing at the landscape size.
    if (size.height > size.width) {
      EXPECT_GT(Drawn(run, "MenuCanvas/LocationScreen/NeedGreatFishPopup/Box").width,
                0.85f * static_cast<float>(size.width));
    }
  }
}

}  // namespace
