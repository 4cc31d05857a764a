// The match is heard: the place's ambience under it, and the line's warnings as sounds that
// follow the warnings on screen.

#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/scene/GameObject.h"
#include "game/feedback/AmbientBed.h"
#include "engine/ui/Slider.h"
#include "game/feedback/TensionBandMarks.h"
#include "game/feedback/TensionWarningSounds.h"
#include "game/profile/PlayerData.h"

using scenes_test::SceneRun;
using Kind = engine::RecordingAudioBackend::Kind;

namespace {

// Scans the backend's whole recording on each call and compares clip names exactly. The total is
// cumulative, so an expected 1 means the clip started now and at no earlier point of the run.
int Starts(const engine::RecordingAudioBackend& backend, const std::string& clip) {
  int n = 0;
  for (const auto& e : backend.OfKind(Kind::Start))
    if (e.clip == clip) ++n;
  return n;
}

}  // namespace

TEST(FeedbackSounds, EachLocationHasItsAmbienceAndTheWarningsAreHeard) {
  for (int location = 0; location < 4; ++location) {
    SceneRun run;
    auto backend = std::make_shared<engine::RecordingAudioBackend>();
    // The recorder goes in before either scene loads, so that sounds started during loading are
    // counted too.
    run.e.System<engine::AudioSystem>().SetBackend(backend);
    run.Load("Menu");
    run.Frames(1);
    ASSERT_NE(PlayerData::instance.get(), nullptr);
    // The location has to be chosen after the menu has brought up PlayerData and before the game
    // scene loads, because the ambience is checked two frames after that load.
    PlayerData::instance->selectLocationId = location;
    run.Load("game");
    run.Frames(2);
    const std::string bed(AmbientBed::ClipFor(location));
    EXPECT_EQ(Starts(*backend, bed), 1) << bed;
    // Ambience is checked for all four locations, the warning sounds only for location 0.
    if (location != 0) continue;

    // The warnings on screen drive the sounds: a strain while "too tight" shows, one knock as
    // the line goes slack.
    engine::GameObject* high = run.e.FindIncludingInactive("HUD/WarningHigh");
    engine::GameObject* low = run.e.FindIncludingInactive("HUD/WarningLow");
    ASSERT_TRUE(high && low);
    high->SetActive(true);
    run.Frames(2);
    EXPECT_EQ(Starts(*backend, "tensionHigh"), 1);
    high->SetActive(false);
    low->SetActive(true);
    run.Frames(3);
    EXPECT_EQ(Starts(*backend, "tensionLow"), 1) << "once as the line goes slack";
    EXPECT_GE(backend->Count(Kind::Stop), 1u) << "the strain stops with its warning";
  }
}

TEST(TensionBandMarks, OutsideTheBandTheBarPulsesUnderACautionSign) {
  SceneRun run;
  run.Load("game");
  run.Frames(1);
  engine::GameObject* barObject = run.e.FindIncludingInactive("HUD/TensionBar");
  engine::GameObject* caution = run.e.FindIncludingInactive("HUD/TensionBar/Caution");
  ASSERT_TRUE(barObject && caution);
  barObject->SetActive(true);
  auto* bar = barObject->GetComponent<engine::ui::Slider>();
  auto* marks = run.e.FindObjectOfType<TensionBandMarks>();
  ASSERT_TRUE(bar && marks);
  // The limits themselves count as outside: a value equal to low or high must raise the sign, and
  // 0.5 and the midpoint must not. The last case follows four outside ones, so it also proves that
  // the sign goes away again.
  struct Case {
    float value;
    bool outside;
  } cases[] = {{0.5f, false}, {marks->low, true}, {marks->high, true},
               {0.95f, true}, {0.1f, true},       {(marks->low + marks->high) / 2, false}};
  for (const Case& c : cases) {
    bar->SetValueWithoutNotify(c.value);
    run.Frames(7);
    EXPECT_EQ(caution->activeSelf(), c.outside) << c.value;
    // Outside the band the scale is left unchecked, since a pulse may be at any point of its swing
    // on this frame. Inside, it must be back at exactly 1.
    if (!c.outside) {
      EXPECT_EQ(barObject->transform().localScale.x, 1.f) << "still inside the band";
    }
  }
}
