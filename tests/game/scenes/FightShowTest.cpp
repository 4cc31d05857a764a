// The fight shown to the player in the real game scene: the landed fish's reveal before the
// sale offer, the fishing button's label through every phase, and the chart of a lost fight
// under the loss message.

#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SceneFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/bot/AutoAngler.h"
#include "game/foundation/LocalizationService.h"
#include "game/match/catalog/FishData.h"
#include "game/match/controller/GameController.h"
#include "game/match/controller/Poppup.h"
#include "game/match/controller/PoppupController.h"
#include "game/match/hud/FishReveal.h"
#include "game/match/hud/FishingButtonLabel.h"
#include "game/match/hud/GameMenuController.h"
#include "game/match/hud/LostFightChart.h"
#include "game/match/hud/SellFishPoppup.h"
#include "game/match/hud/TensionChart.h"

using scenes_test::SceneRun;
using Kind = engine::RecordingAudioBackend::Kind;

namespace {

// Expected texts go through the localization service by key, so the tests hold no wording of their
// own.
std::string Localized(const std::string& key) {
  return Tarn::Localization::LocalizationService::Instance().GetTextByKey(key);
}

// A running match with a bot at the rod and a recorder for its sounds. The bot is built from
// run.e, so run must stay declared before it: members are constructed in order and destroyed in
// reverse. The bot acts only when a test calls BeforeFrame ahead of a frame, which lets a test
// take over the controls by no longer calling it.
struct Match {
  SceneRun run;
  std::shared_ptr<engine::RecordingAudioBackend> sound =
      std::make_shared<engine::RecordingAudioBackend>();
  bot::AutoAngler angler{run.e, bot::Skill::Perfect(), 7};

  Match() {
    run.e.System<engine::AudioSystem>().SetBackend(sound);
    run.Load("Menu");
    run.Frames(1);
    run.Load("game");
    angler.navigateMenus = false;
  }
  // Dereferences the instance without a check, so it is usable only once the game scene has
  // loaded, as the constructor sees to.
  GameController& game() { return *GameController::insctance; }
  std::string Caption() { return game().gameMenu->fishingButtonText->text(); }
  // Each comparison adds 1 or 0. The count runs from the moment the constructor installed the
  // recorder, not from the previous call.
  int Starts(const std::string& clip) const {
    int n = 0;
    for (const auto& e : sound->OfKind(Kind::Start)) n += e.clip == clip;
    return n;
  }
};

}  // namespace

// The bot plays frame by frame until the sale offer opens, for at most 60 * 120 = 7200 frames.
// Captions are gathered on the way and compared with the phases only afterwards, so a phase may
// come at any time or more than once.
TEST(FightShow, ALandedFishIsRevealedBeforeItsSaleOfferAndTheButtonAlwaysSaysWhatItDoes) {
  Match m;
  auto* reveal = m.run.e.FindObjectOfType<FishReveal>();
  ASSERT_NE(reveal, nullptr);
  std::set<std::string> captions;
  bool revealed = false, offered = false;
  for (int frame = 0; frame < 60 * 120 && !offered; ++frame) {
    m.angler.BeforeFrame();
    m.run.Frames(1);
    const std::string caption = m.Caption();
    ASSERT_FALSE(caption.empty()) << "frame " << frame << ", " << m.angler.Describe().dump();
    captions.insert(caption);
    // The revealed flag makes these checks run once, on the first frame the card is up, although
    // the card may stay for many. It also records that the reveal preceded the offer.
    if (reveal->shown() && !revealed) {
      revealed = true;
      const int id = m.game().fishId;
      EXPECT_EQ(reveal->nameText->text(), Localized(FishData::instance->Fishes[id].name));
      EXPECT_FALSE(reveal->weightLabel->text().empty());
      EXPECT_EQ(reveal->badge(), FishReveal::Badge::NewSpecies) << "a new player's first fish";
      EXPECT_TRUE(reveal->newSpeciesBadge->activeSelf());
      EXPECT_FALSE(reveal->recordBadge->activeSelf());
      EXPECT_EQ(m.Starts("reveal"), 1);
    }
    if (m.game().sellFishPoppup->sellFishGO->activeInHierarchy()) {
      offered = true;
      EXPECT_TRUE(revealed) << "the reveal comes first";
      EXPECT_FALSE(reveal->shown()) << "and has made way for the offer";
      // The offer carries the chart of the fight just won.
      auto* chart =
          m.run.e.Find("HUD/SaleOffer/Box/FightChart/Chart")->GetComponent<TensionChart>();
      EXPECT_EQ(chart->timeline().outcome(), TensionTimeline::Outcome::Landed);
      EXPECT_GT(chart->timeline().samples().size(), 10u);
    }
  }
  // Stops here if the frames ran out, because the sale button clicked below belongs to the offer.
  ASSERT_TRUE(offered) << m.angler.Describe().dump();
  for (auto phase : {FishingButtonLabel::Phase::Ready, FishingButtonLabel::Phase::Aiming,
                     FishingButtonLabel::Phase::Waiting, FishingButtonLabel::Phase::Fighting,
                     FishingButtonLabel::Phase::Landing})
    EXPECT_TRUE(captions.count(Localized(FishingButtonLabel::KeyOf(phase))))
        << FishingButtonLabel::KeyOf(phase);

  // The same species again at a greater weight is a record; a tap closes the card at once.
  m.run.Click("HUD/SaleOffer/Box/SellButton");
  // Id and weight are read after the sale, so the controller must still hold those of the fish
  // just sold. If it weighed 2, the next card shows 3 and earns Record; the one after shows 0.1,
  // neither new nor heavier, and gets None.
  const int id = m.game().fishId;
  reveal->Show(id, m.game().curFishWeight + 1.f);
  EXPECT_EQ(reveal->badge(), FishReveal::Badge::Record);
  reveal->Show(id, 0.1f);
  EXPECT_EQ(reveal->badge(), FishReveal::Badge::None);
  m.run.e.System<engine::ui::EventSystem>().ClickObject(*reveal->card);
  EXPECT_FALSE(reveal->shown());
}

// The bot plays only as far as the bite. From there the test holds the button itself, so the
// tension is never eased and the line breaks.
TEST(FightShow, ALostFightsChartShowsUnderTheLossMessageAndGoesWithIt) {
  Match m;
  // The bot casts and hooks; then the button is held until the line snaps.
  for (int frame = 0; frame < 60 * 60 && !m.game().isFishPeck; ++frame) {
    m.angler.BeforeFrame();
    m.run.Frames(1);
  }
  // The loop above ends on a bite or after 3600 frames; this tells the two apart.
  ASSERT_TRUE(m.game().isFishPeck);
  auto& events = m.run.e.System<engine::ui::EventSystem>();
  m.angler.BeforeFrame();  // lets go of anything it held
  ASSERT_TRUE(events.PressPath("HUD/FishingButton").ok);
  // BeforeFrame is left out here on purpose: the bot would work the button again and could save
  // the fish. The fight is over when isFishPeck drops, within 600 frames at most.
  for (int frame = 0; frame < 60 * 10 && m.game().isFishPeck; ++frame) m.run.Frames(1);
  events.ReleasePath("HUD/FishingButton");
  ASSERT_FALSE(m.game().isFishPeck);

  auto* lost = m.run.e.FindObjectOfType<LostFightChart>();
  ASSERT_NE(lost, nullptr);
  Poppup& box = *m.game().poppupController->poppup;
  ASSERT_TRUE(box.isShown());
  EXPECT_EQ(box.messageText->text(), Localized("loseLine"));
  // The message is up as soon as the fight ends, while the chart is given two frames to follow it.
  m.run.Frames(2);
  EXPECT_TRUE(lost->shown());
  const TensionTimeline& t = lost->chart->timeline();
  EXPECT_EQ(t.outcome(), TensionTimeline::Outcome::Snapped);
  // The last sample must be the snap itself, at full tension 1, or the curve would stop short of
  // the loss.
  EXPECT_FLOAT_EQ(t.samples().back().tension, 1.f);
  // The band drawn on the chart must match the controller's own limits.
  EXPECT_FLOAT_EQ(t.bandLow(), m.game().minGoodTendion);
  EXPECT_FLOAT_EQ(t.bandHigh(), m.game().maxGoodTension);

  // Only the message is dismissed; the chart has to notice and hide within a frame.
  m.run.Click("HUD/MessageBox/OkButton");
  m.run.Frames(1);
  EXPECT_FALSE(lost->shown());
}
