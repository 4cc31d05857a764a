#include "scenes/AchievementTracking.h"

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/achievements/AchievementController.h"
#include "scenes/UiBuilder.h"

namespace scenes {

namespace {

// Over the HUD, under the ads and the publisher's panels.
constexpr int kBannerSortOrder = 40;

}  // namespace

AchievementController* CreateAchievementTracking(engine::Engine& engine,
                                                 AchievementNotices notices) {
  auto* tracking =
      engine.CreateGameObject("AchievementController")->AddComponent<AchievementController>();
  if (notices != AchievementNotices::Banner) return tracking;

  // At the top, between the score table and the pause button and below the clock (below the
  // table on an upright screen): clear of every control of the match. Nothing in it takes the
  // pointer.
  namespace a = anchors;
  UiBuilder ui(engine);
  engine::GameObject* canvas = ui.Canvas("AchievementNotice", kBannerSortOrder);
  engine::ui::Image* back =
      ui.Image("Banner", canvas, a::kTop, {0.f, -116.f}, {560.f, 80.f}, palette::kPanelSolid);
  back->sprite = "panel";
  back->raycastTarget = false;
  engine::GameObject* banner = back->gameObject();
  engine::ui::Image* medal =
      ui.Image("Medal", banner, a::kLeft, {18.f, 0.f}, {52.f, 52.f}, palette::kTextGold);
  medal->sprite = "circle";
  medal->raycastTarget = false;
  tracking->noticeTitle = ui.Text("Title", banner, a::kTopLeft, {90.f, -4.f}, {450.f, 40.f}, 28,
                                  engine::ui::TextAnchor::MiddleLeft, palette::kTextGold);
  tracking->noticeText = ui.Text("Text", banner, a::kBottomLeft, {90.f, 4.f}, {450.f, 34.f}, 18,
                                 engine::ui::TextAnchor::MiddleLeft);
  tracking->noticeBanner = banner;
  // Its bottom meets the top of the match's opening message box.
  tracking->bannerTop = 116.f;
  tracking->bannerTopUpright = 290.f;
  banner->SetActive(false);
  return tracking;
}

}  // namespace scenes
