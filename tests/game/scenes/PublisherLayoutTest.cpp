// The boot screen and the publisher's panels on a wide screen and on a phone held upright:
// everything a player reads or presses lies inside the screen, the reminder's button inside
// its box, and the boot controls above the water strip.

#include <string>

#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

using scenes_test::SceneRun;

namespace {

engine::ui::Rect RectAt(SceneRun& run, const std::string& path) {
  engine::GameObject* o = run.e.FindIncludingInactive(path);
  EXPECT_NE(o, nullptr) << path;
  return o ? engine::ui::RectTransform::Of(*o).screenRect() : engine::ui::Rect{};
}

bool Inside(const engine::ui::Rect& inner, const engine::ui::Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace

TEST(PublisherLayout, BootScreenAndPanelsFitWideAndUprightScreens) {
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    SceneRun run;
    run.e.screen().width = width;
    run.e.screen().height = height;
    run.Load("boot");
    run.Frames(1);
    const engine::ui::Rect screen{0.f, 0.f, static_cast<float>(width), static_cast<float>(height)};
    for (const char* path :
         {"Vesta_Canvas/HomePanel/Title", "Vesta_Canvas/HomePanel/StartButton",
          "Vesta_Canvas/HomePanel/MusicSettings", "Vesta_Canvas/HomePanel/Notice",
          "Vesta_Canvas/PausePanel/Box", "Vesta_PausePanelManager/TipPanel/Box",
          "Vesta_PausePanelManager/Vesta_PausePanel/Picture"})
      EXPECT_TRUE(Inside(RectAt(run, path), screen)) << path;

    const engine::ui::Rect tipBox = RectAt(run, "Vesta_PausePanelManager/TipPanel/Box");
    for (const char* path : {"Vesta_PausePanelManager/TipPanel/TipPanelText",
                             "Vesta_PausePanelManager/TipPanel/Vesta_TipButton"})
      EXPECT_TRUE(Inside(RectAt(run, path), tipBox)) << path;

    const engine::ui::Rect water = RectAt(run, "Vesta_Canvas/HomePanel/Water");
    const engine::ui::Rect music = RectAt(run, "Vesta_Canvas/HomePanel/MusicSettings");
    EXPECT_GE(music.y, water.y + water.height) << "the music row stands above the water";
  }
}
