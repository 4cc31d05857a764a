/*
 * Checks the match sounds by reading what a recording backend is told to do. AudioScene gives an
 * AudioController eight sources and wakes it; the tests then call its static functions or raise
 * the great-fish event, and Started returns the clips begun since the last reading. The statics
 * act on the controller that is awake, so each test builds its own scene, and a destroyed
 * controller has to let go of both the statics and the event.
 */
#include "game/match/audio/AudioController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "game/match/controller/GameController.h"
#include "tests/game/hud/HudFixture.h"

using Kind = engine::RecordingAudioBackend::Kind;

namespace {

// Eight bare sources, as a scene that leaves the clips to the controller, heard through a
// recording backend; a sleeping match controller raises the great-fish event, or a plain event
// the test holds stands in for the match.
struct AudioScene {
  // The controller sleeps until its event source and all eight fields are set, because it sets
  // itself up from them once woken. The closing step and Clear drop any start-up records, so a
  // test begins with an empty list.
  explicit AudioScene(engine::Event<>* fakeGreatFish = nullptr) {
    e.System<engine::AudioSystem>().SetBackend(backend);
    audio = hud_test::Dormant<AudioController>(e, "Audio");
    if (fakeGreatFish) {
      // The lambda holds a bare pointer, so the event must be declared before the scene in order
      // to outlive it. On this path match stays null and a test must not use it.
      audio->greatFishCaught = [fakeGreatFish] { return fakeGreatFish; };
    } else {
      match = hud_test::IdleMatch(e);
      scenes::MatchWiring::Wire(*audio, *match);
    }
    for (engine::Ref<engine::AudioSource>* field :
         {&audio->BobberAudio, &audio->FishAudio, &audio->SwipeAudio, &audio->JoyAudio,
          &audio->SadAudio, &audio->ReelAudio, &audio->CatchicngAudio, &audio->SuperAudio}) {
      auto* source = e.CreateGameObject("Source")->AddComponent<engine::AudioSource>();
      *field = source;
      sources.push_back(source);
    }
    hud_test::Wake(audio);
    e.Step(hud_test::kFrame);
    backend->Clear();
  }

  // The clips the backend was told to start since the last call.
  std::vector<std::string> Started() {
    // Plays requested since the last step may still be waiting in the audio system; without the
    // flush they would be missed here and turn up in the next reading.
    e.System<engine::AudioSystem>().Flush();
    std::vector<std::string> clips;
    for (const auto& ev : backend->OfKind(Kind::Start)) clips.push_back(ev.clip);
    backend->Clear();
    return clips;
  }

  // Declared before the engine, so this handle is released after the engine has gone.
  std::shared_ptr<engine::RecordingAudioBackend> backend =
      std::make_shared<engine::RecordingAudioBackend>();
  engine::Engine e;
  GameController* match = nullptr;
  AudioController* audio;
  // Filled in the order of the field list in the constructor, which the tests index by: 5 is
  // ReelAudio and 6 is CatchicngAudio.
  std::vector<engine::AudioSource*> sources;
};

using V = std::vector<std::string>;

}  // namespace

TEST(AudioController, EachCallPlaysItsSound) {
  struct Case {
    const char* call;
    // Takes the scene because OnRareFishCatched is raised on its match; the static calls ignore
    // it.
    std::function<void(AudioScene&)> play;
    const char* clip;
  };
  const std::vector<Case> cases{
      {"PlayBobberAudio", [](AudioScene&) { AudioController::PlayBobberAudio(); }, "splash"},
      {"PlayFishAudio", [](AudioScene&) { AudioController::PlayFishAudio(); }, "fishOut"},
      {"PlaySwipeAudio", [](AudioScene&) { AudioController::PlaySwipeAudio(); }, "swipe"},
      {"PlayJoyAudio", [](AudioScene&) { AudioController::PlayJoyAudio(); }, "joy"},
      {"PlaySadAudio", [](AudioScene&) { AudioController::PlaySadAudio(); }, "sad"},
      {"PlayCatchingAudio", [](AudioScene&) { AudioController::PlayCatchingAudio(); }, "biteAlarm"},
      {"PlaySuperAudio", [](AudioScene&) { AudioController::PlaySuperAudio(); }, "greatFish"},
      {"OnRareFishCatched", [](AudioScene& s) { s.match->OnRareFishCatched(); }, "greatFish"},
      {"PlayReelAudio", [](AudioScene&) { AudioController::PlayReelAudio(1.2f); }, "reelClick"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    AudioScene s;
    c.play(s);
    // The whole list is compared, so a second sound started by the same call fails too.
    EXPECT_EQ(s.Started(), V{c.clip});
  }
}

TEST(AudioController, TheGreatFishSoundFollowsTheEventItsFakeMatchHandsIt) {
  engine::Event<> greatFish;
  AudioScene s(&greatFish);
  greatFish();
  EXPECT_EQ(s.Started(), V{"greatFish"});
  s.e.Destroy(s.audio->gameObject());
  s.e.Step(hud_test::kFrame);
  // A listener left behind would let the next great fish call into a destroyed controller.
  EXPECT_TRUE(greatFish.Empty()) << "a departed controller stops listening";
}

TEST(AudioController, APlayRestartsAPlayingSound) {
  AudioScene s;
  AudioController::PlayJoyAudio();
  EXPECT_EQ(s.Started(), V{"joy"});
  hud_test::RunFor(s.e, 0.5);  // still sounding
  AudioController::PlayJoyAudio();
  // The first reading emptied the record, so this joy is a second start, half a second into the
  // first.
  EXPECT_EQ(s.Started(), V{"joy"});
}

TEST(AudioController, ReelPitchChangesWithoutRestarting) {
  AudioScene s;
  // The reel call is repeated on each of 120 frames, at 1.2 for frames 0 to 59 and 0.6 from frame
  // 60. Together they must give one Start at 1.2 and one Pitch event at 0.6; a start per frame
  // would keep throwing the loop back to its beginning.
  for (int frame = 0; frame < 120; ++frame) {
    AudioController::PlayReelAudio(frame < 60 ? 1.2f : 0.6f);
    s.e.Step(hud_test::kFrame);
  }
  EXPECT_EQ(s.backend->Count(Kind::Start), 1u);
  ASSERT_EQ(s.backend->OfKind(Kind::Start)[0].params.pitch, 1.2f);
  EXPECT_TRUE(s.backend->OfKind(Kind::Start)[0].params.loop);
  ASSERT_EQ(s.backend->Count(Kind::Pitch), 1u);
  EXPECT_EQ(s.backend->Last(Kind::Pitch)->value, 0.6f);

  AudioController::StopReelAudio();
  s.e.Step(hud_test::kFrame);
  EXPECT_EQ(s.backend->Count(Kind::Stop), 1u);
  EXPECT_FALSE(s.sources[5]->isPlaying());
}

TEST(AudioController, CatchingSoundStopsAtTheEndOfTheFight) {
  AudioScene s;
  AudioController::PlayCatchingAudio();
  s.e.Step(hud_test::kFrame);
  AudioController::StopCatchingAudio();
  // There is no step after the stop: the source itself has to report silence at once.
  EXPECT_FALSE(s.sources[6]->isPlaying());
}

TEST(AudioController, AfterStopAllAudiosNothingPlays) {
  AudioScene s;
  AudioController::PlayReelAudio(1.2f);
  AudioController::StopAllAudios();
  // The sources are disabled, not just stopped, and the later plays must not switch them on again.
  // Those plays cover one-shot sounds, the looping reel and the event path.
  for (engine::AudioSource* source : s.sources) EXPECT_FALSE(source->enabled());
  AudioController::PlayBobberAudio();
  AudioController::PlayJoyAudio();
  AudioController::PlayReelAudio(0.6f);
  s.match->OnRareFishCatched();
  hud_test::RunFor(s.e, 0.5);
  for (engine::AudioSource* source : s.sources) EXPECT_FALSE(source->isPlaying());
  // Nothing was cleared since the first PlayReelAudio, so the empty list also shows that a sound
  // stopped before any flush does not reach the backend as a start.
  EXPECT_TRUE(s.Started().empty());
}

TEST(AudioController, AClipTheSceneChoseIsKept) {
  engine::Engine e;
  auto* audio = hud_test::Dormant<AudioController>(e, "Audio");
  auto* joy = e.CreateGameObject("Joy")->AddComponent<engine::AudioSource>();
  // Set before waking, when the controller would otherwise fill in its own clip. The other seven
  // fields stay unset, so waking has to cope with missing sources as well.
  joy->SetClip(e.System<engine::AudioSystem>().Clip("coins"));
  audio->JoyAudio = joy;
  hud_test::Wake(audio);
  EXPECT_EQ(joy->clip()->name(), "coins");
  EXPECT_FALSE(joy->loop());
}

TEST(AudioController, ALeavingSceneTakesItsSoundsAlong) {
  AudioScene s;
  // Only the controller's object is destroyed; the sources sit on objects of their own and live
  // on. The silence below therefore depends on the static joyAudio being let go.
  s.e.Destroy(s.audio->gameObject());
  s.e.Step(hud_test::kFrame);
  EXPECT_FALSE(AudioController::joyAudio);
  AudioController::PlayJoyAudio();
  EXPECT_TRUE(s.Started().empty());
  // Nor does the departed controller still listen for great fish.
  EXPECT_TRUE(s.match->OnRareFishCatched.Empty());
}
