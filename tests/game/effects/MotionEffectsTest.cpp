// The tweened dressing: the rocking boat and the arriving button.

#include <gtest/gtest.h>

#include "EffectsFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/effects/BoatShaker.h"
#include "game/effects/ButtonMove.h"

TEST(BoatShaker, RisesAndTipsForAHalfSwingThenComesBackForever) {
  EffectsScene s;
  engine::GameObject* boat = s.e.CreateGameObject("Boat");
  boat->transform().localPosition = {1.f, 0.5f, 2.f};
  boat->transform().SetLocalEulerAngles({0.f, 0.f, 0.f});
  auto* rock = boat->AddComponent<BoatShaker>();
  rock->duration = 2.f;
  rock->deltaYPos = 0.2f;
  rock->deltaRot = 4.f;

  // One duration covers one half swing: y goes from 0.5 to 0.5 + 0.2 = 0.7 in the first 2 s and is
  // back at 0.5 after 4 s.
  s.Run(2.0);
  EXPECT_NEAR(boat->transform().localPosition.y, 0.7f, 1e-3f);
  EXPECT_NEAR(boat->transform().localPosition.x, 1.f, 1e-5f);
  // Tipped about its right-hand axis (+X here).
  EXPECT_NEAR(boat->transform().localEulerAngles().x, 4.f, 0.05f);
  s.Run(2.0);
  EXPECT_NEAR(boat->transform().localPosition.y, 0.5f, 1e-3f);
  EXPECT_NEAR(boat->transform().localEulerAngles().x, 0.f, 0.05f);
  s.Run(10.0);  // still rocking long after: at the top of the seventh half swing
  // Odd half swings end at the top, and (2 + 2 + 10) / 2 = 7. The wider tolerance leaves room for
  // timing error built up over 840 frames.
  EXPECT_NEAR(boat->transform().localPosition.y, 0.7f, 0.02f);
}

TEST(ButtonMove, SlidesUpToAHundredAndFadesInOverTwoSeconds) {
  EffectsScene s;
  engine::GameObject* canvas = s.e.CreateGameObject("Canvas");
  canvas->AddComponent<engine::ui::Canvas>();
  engine::GameObject* button = s.e.CreateGameObject("Button", canvas);
  engine::ui::RectTransform::Of(*button).SetAnchoredPosition({40.f, -60.f});
  auto* group = button->AddComponent<engine::ui::CanvasGroup>();
  group->SetAlpha(0.f);
  button->AddComponent<ButtonMove>();
  // With no CanvasGroup there is nothing to fade, and the slide must still reach 100.
  engine::GameObject* bare = s.e.CreateGameObject("NoGroup", canvas);
  bare->AddComponent<ButtonMove>();

  s.Run(1.0);
  // Only bounds are checked midway, so the test holds for any easing that stays between the two
  // ends.
  const float halfway = button->transform().localPosition.y;
  EXPECT_GT(halfway, -60.f);
  EXPECT_LT(halfway, 100.f);
  EXPECT_GT(group->alpha(), 0.f);
  EXPECT_LT(group->alpha(), 1.f);
  // Together the two runs last 2.05 s, a few frames past the end, so frame rounding cannot leave
  // the tweens just short.
  s.Run(1.05);
  EXPECT_NEAR(button->transform().localPosition.y, 100.f, 1e-3f);
  EXPECT_NEAR(button->transform().localPosition.x, 40.f, 1e-5f);
  EXPECT_NEAR(group->alpha(), 1.f, 1e-5f);
  EXPECT_NEAR(bare->transform().localPosition.y, 100.f, 1e-3f);
}
