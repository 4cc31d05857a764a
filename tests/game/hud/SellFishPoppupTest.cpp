/*
 * Checks the offer to sell a landed fish, from its delay to the payment, and the card that shows a
 * fish's name and weight. Land() plays the match's part: it records the fish on the sleeping match
 * controller and then schedules the offer. When the delay has passed the panel opens and game time
 * stops until the sale, which pays the profile and lets time run again. The card tests need only a
 * plain engine.
 */
#include "game/match/hud/SellFishPoppup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/match/catalog/FishData.h"
#include "game/match/hud/FishInfoController.h"
#include "game/match/controller/GameController.h"
#include "game/match/controller/TimeScaleController.h"
#include "game/profile/PlayerData.h"
#include "tests/game/hud/HudFixture.h"

using hud_test::RunFor;
using hud_test::Shown;

namespace {

// The offer with its panel, text and button, the catalog, the profile, the time-scale
// controller and a sleeping match controller whose fishId is the fish landed last.
struct SaleScene {
  explicit SaleScene(float waitingTime = 3.f) {
    e.log().AddSink(log);
    profile = e.CreateGameObject("PlayerData")->AddComponent<PlayerData>();
    // Counts payments separately from the gold, so that paying twice would be noticed.
    profile->OnAddMoney.Connect([this] { ++payments; });
    catalog = e.CreateGameObject("FishData")->AddComponent<FishData>();
    time = e.CreateGameObject("TimeScale")->AddComponent<TimeScaleController>();
    match = hud_test::IdleMatch(e);

    sale = hud_test::Dormant<SellFishPoppup>(e, "SellFish");
    // Connects the offer to the match controller, from which the fish landed last is read. Like
    // the fields below, this is done before the offer wakes.
    scenes::MatchWiring::Wire(*sale, *match);
    sale->waitingTime = waitingTime;
    panel = e.CreateGameObject("Panel", sale->gameObject());
    sale->sellFishGO = panel;
    sale->Text = text = e.CreateGameObject("Text", panel)->AddComponent<engine::ui::Text>();
    sale->sellButton = button =
        e.CreateGameObject("Sell", panel)->AddComponent<engine::ui::Button>();
    // The panel's own flag is off, so waking its parent does not bring the offer into view.
    panel->SetActive(false);
    hud_test::Wake(sale);
    e.Step(hud_test::kFrame);
  }

  // A landing: the match controller records the fish, then schedules the offer.
  void Land(int fishId) {
    match->fishId = fishId;
    sale->ShowPoppup(fishId);
  }

  std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();
  engine::Engine e{hud_test::Options()};
  PlayerData* profile;
  FishData* catalog;
  TimeScaleController* time;
  GameController* match;
  SellFishPoppup* sale;
  engine::GameObject* panel;
  engine::ui::Text* text;
  engine::ui::Button* button;
  int payments = 0;
};

}  // namespace

TEST(SellFishPoppup, TheOfferComesAfterItsDelayAndStopsTheGame) {
  SaleScene s(3.f);
  s.Land(3);
  // 191 frames of the 192 that make three seconds. The single frame after the checks has to open
  // the panel.
  RunFor(s.e, 3 - hud_test::kFrame);
  EXPECT_FALSE(Shown(s.panel));
  EXPECT_EQ(s.e.clock().timeScale(), 1.f);

  RunFor(s.e, hud_test::kFrame);
  EXPECT_TRUE(Shown(s.panel));
  EXPECT_EQ(s.text->text(), "Northern Pike, a fine catch! Sell it for 45 coins?");
  EXPECT_EQ(s.sale->cost, s.catalog->Fishes[3].cost);
  EXPECT_EQ(s.e.clock().timeScale(), 0.f);
  EXPECT_EQ(s.time->curtentTimeScale, 0.f);
  EXPECT_EQ(*s.sale->DescribeState(),
            (nlohmann::json{{"offerShown", true}, {"fishID", 3}, {"cost", 45}}));

  // The offer stops the game until it is sold.
  RunFor(s.e, 10);
  EXPECT_TRUE(Shown(s.panel));
}

TEST(SellFishPoppup, TheDefaultDelayKeepsTheOfferOutOfAMatch) {
  // A throwaway component is built just to read the default delay, so the test follows the class
  // and the next line pins the number.
  SaleScene s(SellFishPoppup{}.waitingTime);
  EXPECT_EQ(s.sale->waitingTime, 5000.f);
  s.Land(0);
  // Frames of 0.25 s cover ten minutes in 2400 steps instead of 38400.
  RunFor(s.e, 600, 0.25);
  EXPECT_FALSE(Shown(s.panel));
  EXPECT_EQ(s.e.clock().timeScale(), 1.f);
}

TEST(SellFishPoppup, TheOfferIsForTheFishLandedLast) {
  SaleScene s(3.f);
  s.Land(0);
  // Only the match's record changes and no second offer is scheduled, so the id has to be read
  // when the offer opens and not when it was scheduled.
  s.match->fishId = 19;  // another landing before the offer came up
  RunFor(s.e, 3);
  EXPECT_EQ(s.sale->fishID, 19);
  EXPECT_EQ(s.sale->cost, s.catalog->Fishes[19].cost);
}

TEST(SellFishPoppup, SellingPaysTheCostOnceAndResumesAtTheTemporaryTimeScale) {
  SaleScene s(3.f);
  // Half speed, so that resuming at normal speed would be caught.
  s.time->tempTimeScale = 0.5f;
  const int gold = s.profile->gold();
  s.Land(3);
  RunFor(s.e, 3);
  ASSERT_TRUE(Shown(s.panel));

  // The first call closes the offer and pays 45. The two after it find no offer open and must add
  // nothing.
  s.button->onClick();
  s.button->onClick();  // a second press in the same frame
  s.sale->SellFish();   // and a stray call with no offer open
  EXPECT_EQ(s.payments, 1);
  EXPECT_EQ(s.profile->gold(), gold + 45);
  EXPECT_FALSE(Shown(s.panel));
  EXPECT_EQ(s.e.clock().timeScale(), 0.5f);
  EXPECT_EQ(s.time->curtentTimeScale, 0.5f);
  EXPECT_FALSE((*s.sale->DescribeState())["offerShown"].get<bool>());
}

TEST(SellFishPoppup, AFishOutsideTheCatalogOffersNothing) {
  // The nearest ids outside the catalog on either side, as valid ones run from 0 to kFishCount -
  // 1.
  for (int id : {-1, FishData::kFishCount}) {
    SCOPED_TRACE(id);
    SaleScene s(3.f);
    s.Land(id);
    RunFor(s.e, 3);
    EXPECT_FALSE(Shown(s.panel));
    EXPECT_EQ(s.e.clock().timeScale(), 1.f);
    EXPECT_EQ(hud_test::Warnings(*s.log), 1);
    // No offer was opened, so a sale has nothing to pay for.
    s.sale->SellFish();
    EXPECT_EQ(s.payments, 0);
  }
}

TEST(FishInfoController, TheWeightReadsAsTheScoreTableWritesIt) {
  struct Case {
    float weight;
    const char* text;
  };
  // Built without the game's data folder, so the unit is expected to be the plain lb.
  engine::Engine e;
  auto* card = e.CreateGameObject("FishInfo")->AddComponent<FishInfoController>();
  card->fishNameText = e.CreateGameObject("Name")->AddComponent<engine::ui::Text>();
  card->fishWeightText = e.CreateGameObject("Weight")->AddComponent<engine::ui::Text>();
  for (Case c : {Case{12.3456f, "12.3 lb"}, Case{10.25f, "10.25 lb"}, Case{7.f, "7 lb"}}) {
    card->SetFishInfo("Ruffe", c.weight);
    EXPECT_EQ(card->fishWeightText->text(), c.text) << c.weight;
  }
  EXPECT_EQ(card->fishNameText->text(), "Ruffe");
}

TEST(FishInfoController, TheCardClosesAfterItsTimeOfGameTime) {
  engine::Engine e;
  auto* card = e.CreateGameObject("FishInfo")->AddComponent<FishInfoController>();
  // Hidden first, so that ShowInfo itself has to open the card.
  card->gameObject()->SetActive(false);
  card->ShowInfo(4);
  EXPECT_TRUE(Shown(card->gameObject()));
  // Ten seconds on a stopped clock must not count towards the card's four.
  e.clock().SetTimeScale(0.f);
  RunFor(e, 10);
  EXPECT_TRUE(Shown(card->gameObject()));
  e.clock().SetTimeScale(1.f);
  // 255 of the 256 frames in four seconds, so the card closes exactly on the last one.
  RunFor(e, 4 - hud_test::kFrame);
  EXPECT_TRUE(Shown(card->gameObject()));
  RunFor(e, hud_test::kFrame);
  EXPECT_FALSE(Shown(card->gameObject()));
}
