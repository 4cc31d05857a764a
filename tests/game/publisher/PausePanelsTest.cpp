/*
 * Steps the tip panel, the pause panel and the minute timer frame by frame and checks what the
 * player would see. A tip's confirm button closes it and opens the pause panel, which sets the
 * time scale to zero; closing that panel restores the scale and lets the answer reach whoever
 * asked for the tip. Countdowns run on real seconds, so they still finish while the game is
 * stopped. Each scene is wired under an inactive root, which is activated last so that the
 * components start with their references set.
 */
#include "game/publisher/Vesta_PausePanelManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/game/publisher/PublisherFixture.h"
#include "engine/platform/PublisherActivity.h"
#include "engine/platform/SceneMessages.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/LocalizationService.h"
#include "game/publisher/TipTimer.h"
#include "game/publisher/Vesta_CanvasController.h"
#include "game/publisher/Vesta_PausePanelController.h"

using engine::Engine;

namespace {

using publisher_test::GameData;
using publisher_test::kFrame;

// Looks the wording up by key, so the tests check which text is shown and not how it is phrased.
std::string Localized(const char* key) {
  return Tarn::Localization::LocalizationService::Instance().GetTextByKey(key);
}

// The manager with a tip panel and a pause panel, as the scenes build it, minus the looks.
struct Panels {
  Engine e{GameData()};
  std::shared_ptr<engine::FakePublisherActivity> activity =
      std::make_shared<engine::FakePublisherActivity>(e);
  Vesta_PausePanelManager* manager = nullptr;
  engine::ui::Text* tipText = nullptr;
  engine::ui::Button* tipButton = nullptr;
  engine::ui::Text* tipCaption = nullptr;
  engine::ui::Button* pauseButton = nullptr;
  engine::GameObject* tip = nullptr;
  engine::GameObject* pause = nullptr;

  // Builds the hierarchy inactive, sets the manager's fields, then activates the root and runs one
  // frame. By default the timed reminder is off, so a test sees only the tips it asks for.
  explicit Panels(bool timed = false, int delay = 30) {
    e.SetService<engine::PublisherActivity>(activity);
    engine::GameObject* root = e.CreateGameObject("Vesta_PausePanelManager");
    root->SetActive(false);
    tip = e.CreateGameObject("TipPanel", root);
    tipText = e.CreateGameObject("Text", tip)->AddComponent<engine::ui::Text>();
    engine::GameObject* tb = e.CreateGameObject("Vesta_TipButton", tip);
    tipButton = tb->AddComponent<engine::ui::Button>();
    tipCaption = e.CreateGameObject("Caption", tb)->AddComponent<engine::ui::Text>();
    // The countdown adds its number to this caption and has to bring it back afterwards.
    tipCaption->SetText("OK");
    pause = e.CreateGameObject(Vesta_PausePanelController::PanelName, root);
    pause->AddComponent<Vesta_PausePanelController>();
    pauseButton =
        e.CreateGameObject("Vesta_PauseButton", pause)->AddComponent<engine::ui::Button>();
    manager = root->AddComponent<Vesta_PausePanelManager>();
    manager->TipPanel = tip;
    manager->TipPanelText = tipText;
    manager->TipButton = tipButton;
    manager->PauseButton = pauseButton;  // the panel itself is found by its name
    manager->定时提示 = timed;
    manager->TipDelay = delay;
    root->SetActive(true);
    e.Step(kFrame);
  }
  // Adding one half rounds to the nearest whole frame; a quotient just below a whole number would
  // otherwise lose one. For example, 1.05 s gives 63 frames.
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) e.Step(kFrame);
  }
  // Looks at the whole hierarchy, so a tip under an inactive root doesn't count as shown.
  bool TipShown() const { return tip->activeInHierarchy(); }
};

}  // namespace

// With a delay of 30 the first reminder comes at 1.5 × 30 = 45 s and the next ones at 75 and 105.
// The loop stops at 110, before the one due at 135.
TEST(Vesta_PausePanelManager, TheTimedReminderComesAfterOneAndAHalfDelaysThenEveryDelay) {
  Panels p(true, 30);
  EXPECT_FALSE(p.TipShown());
  EXPECT_EQ(p.manager->PausePanel.get(), p.pause);
  std::vector<int> shownAt;
  for (int second = 1; second <= 110; ++second) {
    p.Seconds(1);
    if (p.TipShown()) {
      shownAt.push_back(second);
      // Hidden by hand, so the next sighting is a new reminder and not the old one still open.
      p.tip->SetActive(false);  // read and put away
    }
  }
  EXPECT_EQ(shownAt, (std::vector<int>{45, 75, 105}));
  EXPECT_EQ(p.tipText->text(), Localized("healthReminder"));
}

// Follows one request through: the tip opens, its button leads to the pause panel, and only
// closing that panel delivers the value rod3 to the message Buy on the shop object.
TEST(Vesta_PausePanelManager, AConfirmTipCallsItsRequesterBackThroughThePausePanel) {
  Panels p(true, 30);
  engine::GameObject* shop = p.e.CreateGameObject("ShopButton");
  struct Listener : engine::Component {};
  auto* ear = shop->AddComponent<Listener>();
  std::vector<std::string> heard;
  engine::SceneMessages::Of(p.e).Listen(*ear, "Buy",
                                        [&](const std::string& v) { heard.push_back(v); });

  p.manager->ShowTip(*shop, "Buy", "rod3", "tipConfirm");
  // The requester carries this suffix while its request is pending and gets its own name back
  // after the answer.
  EXPECT_EQ(shop->name(), "ShopButton_XMVesta");
  EXPECT_TRUE(p.TipShown());
  EXPECT_EQ(p.tipText->text(), Localized("tipConfirm"));
  // The reminder falls due meanwhile and leaves the request's text alone.
  p.Seconds(46);
  // 46 s have passed, one more than the 45 after which the first reminder is due.
  EXPECT_EQ(p.tipText->text(), Localized("tipConfirm"));

  // Confirming swaps the two panels and makes both activity calls, but the requester has heard
  // nothing yet.
  p.tipButton->onClick.Raise();
  EXPECT_FALSE(p.TipShown());
  EXPECT_TRUE(p.pause->activeInHierarchy());
  EXPECT_EQ(p.e.clock().timeScale(), 0.f) << "the pause panel stops the game";
  EXPECT_EQ(p.activity->CallCount("ShowOPPO"), 1);
  EXPECT_EQ(p.activity->CallCount("ShowVIVO"), 1);
  EXPECT_TRUE(heard.empty());

  p.pauseButton->onClick.Raise();
  EXPECT_FALSE(p.pause->activeInHierarchy());
  EXPECT_EQ(p.e.clock().timeScale(), 1.f);
  // The answer isn't expected inside the click itself; 12 frames leave room for it to arrive.
  p.Seconds(0.2);
  EXPECT_EQ(heard, std::vector<std::string>{"rod3"});
  EXPECT_EQ(shop->name(), "ShopButton");
  EXPECT_FALSE(p.manager->pending());
}

TEST(Vesta_PausePanelManager, ACountdownHoldsTheTipButtonForItsRealSeconds) {
  Panels p;
  p.e.clock().SetTimeScale(0.f);  // real seconds: it counts down under a paused game too
  p.manager->ShowTip("healthReminder", 3);
  EXPECT_FALSE(p.tipButton->interactable);
  EXPECT_EQ(p.tipCaption->text(), "OK(3)");
  // Slightly more than a second, so that the check doesn't sit right on the change from 3 to 2.
  // With the two seconds that follow, 3.05 s have passed and the button is free.
  p.Seconds(1.05);
  EXPECT_EQ(p.tipCaption->text(), "OK(2)");
  p.Seconds(2);
  EXPECT_TRUE(p.tipButton->interactable);
  EXPECT_EQ(p.tipCaption->text(), "OK");
}

TEST(Vesta_PausePanelController, ThePanelFreezesTheGameAndHoldsItsButtonTwoRealSeconds) {
  Panels p;
  // A scale other than 1 shows that closing the panel restores the earlier value and not a fixed
  // one.
  p.e.clock().SetTimeScale(0.5f);
  p.pause->SetActive(true);
  EXPECT_EQ(p.e.clock().timeScale(), 0.f);
  // 1.9 s and then 2.1 s lie on either side of the two-second hold.
  p.Seconds(1.9);
  EXPECT_FALSE(p.pauseButton->IsInteractable());
  p.Seconds(0.2);
  EXPECT_TRUE(p.pauseButton->IsInteractable());
  p.pause->SetActive(false);
  EXPECT_EQ(p.e.clock().timeScale(), 0.5f);
}

TEST(TipTimer, AfterAMinuteItCountsDownAndItsConfirmOpensThePausePanel) {
  Engine e{GameData()};
  std::vector<std::string> raised;
  // Stands in for the pause panel: the signal belongs to this engine, and the keys raised on it
  // are recorded.
  Vesta_CanvasController::ShowPausePanel.In(e).Connect(
      [&](std::string key) { raised.push_back(key); });
  engine::GameObject* root = e.CreateGameObject("TipTimer");
  root->SetActive(false);
  engine::GameObject* panel = e.CreateGameObject("Panel", root);
  engine::GameObject* b = e.CreateGameObject("Confirm", panel);
  auto* button = b->AddComponent<engine::ui::Button>();
  auto* caption = e.CreateGameObject("Caption", b)->AddComponent<engine::ui::Text>();
  auto* timer = root->AddComponent<TipTimer>();
  timer->Confirm_btn = button;
  root->SetActive(true);
  auto seconds = [&](double s) {
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) e.Step(kFrame);
  };
  // 59.5 s and then 60.5 s bracket the minute at which the panel opens with its button held.
  seconds(59.5);
  EXPECT_FALSE(panel->activeSelf());
  seconds(1);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(button->interactable);
  EXPECT_EQ(caption->text(), "3");
  // Now at 63.5 s, past the three counted seconds that began at 60, so the number gives way to the
  // confirm text.
  seconds(3);
  EXPECT_TRUE(button->interactable);
  EXPECT_EQ(caption->text(), Localized("tipConfirm"));
  button->onClick.Raise();
  EXPECT_EQ(raised, std::vector<std::string>{"vestaContinueGame"});
  EXPECT_FALSE(panel->activeSelf());
}
