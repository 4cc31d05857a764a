/*
 * Checks when weather episodes start and stop and which effect each location gets. A WeatherScene
 * puts the chosen location in the profile before the controller wakes, then steps the engine in
 * quarter seconds and reads the intensities of the rain and snow effects. An episode follows 180 s
 * of waiting and lasts 20 s, and both spans stand still while the time scale is 0.
 */
#include "game/match/weather/WeatherController.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/PrecipitationEffect.h"
#include "game/profile/PlayerData.h"
#include "tests/game/hud/HudFixture.h"

using hud_test::RunFor;

namespace {

// Frames of a quarter second: 180 s is exactly 720 of them.
constexpr double kQuarter = 0.25;

struct WeatherScene {
  explicit WeatherScene(int location) {
    auto* profile = e.CreateGameObject("PlayerData")->AddComponent<PlayerData>();
    profile->selectLocationId = location;
    rain = e.CreateGameObject("Rain")->AddComponent<engine::PrecipitationEffect>();
    snow = e.CreateGameObject("Snow")->AddComponent<engine::PrecipitationEffect>();
    snow->SetKind(engine::PrecipitationEffect::Kind::Snow);
    // The controller is created dormant and woken last, so that the profile's location and both
    // effects are in place before it first runs.
    weather = hud_test::Dormant<WeatherController>(e, "Weather");
    weather->rain = rain;
    weather->snow = snow;
    hud_test::Wake(weather);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) e.Step(kQuarter);
  }

  // "rain", "snow", "" or "both" by the effects' intensities.
  std::string Falling() const {
    const bool r = rain->intensity() > 0.f, s = snow->intensity() > 0.f;
    return r && s ? "both" : r ? "rain" : s ? "snow" : "";
  }

  engine::Engine e;
  engine::PrecipitationEffect* rain;
  engine::PrecipitationEffect* snow;
  WeatherController* weather;
};

}  // namespace

TEST(WeatherController, EpisodesComeEveryWaitingTimeAndLastTwentySeconds) {
  WeatherScene s(0);
  // 720 frames of 0.25 s make 180 s, and the episode shows on the frame after, number 721. It then
  // holds through frame 800, which is 80 frames or 20 s, and is gone on frame 801, with the count
  // back at 0 for the next wait.
  s.Frames(720);  // 180 s counted
  EXPECT_EQ(s.Falling(), "");
  s.Frames(1);
  EXPECT_EQ(s.Falling(), "rain");
  EXPECT_EQ(s.rain->intensity(), 1.f);
  s.Frames(79);  // 20 s of rain
  EXPECT_EQ(s.Falling(), "rain");
  s.Frames(1);
  EXPECT_EQ(s.Falling(), "");
  EXPECT_EQ(s.weather->currentTime, 0.f);
  s.Frames(720);
  EXPECT_EQ(s.Falling(), "");
  s.Frames(1);
  EXPECT_EQ(s.Falling(), "rain");
}

TEST(WeatherController, LocationChoosesTheWeather) {
  struct Case {
    int location;
    const char* falling;
  };
  for (Case c : {Case{0, "rain"}, Case{1, "snow"}, Case{3, ""}, Case{7, ""}, Case{-1, ""}}) {
    SCOPED_TRACE(c.location);
    WeatherScene s(c.location);
    // 190 s lands inside the first episode, which runs from about 180 s to 200 s, so a dry result
    // means the location has no weather.
    RunFor(s.e, 190, kQuarter);
    EXPECT_EQ(s.Falling(), c.falling);
  }
}

TEST(WeatherController, MixedLocationDrawsEachEpisodeAfresh) {
  WeatherScene s(2);
  int rainy = 0, snowy = 0;
  for (int episode = 0; episode < 12; ++episode) {
    // One round is 721 frames to reach the episode and 80 to leave it, so the next round starts
    // from a fresh wait.
    s.Frames(721);
    const std::string falling = s.Falling();
    ASSERT_TRUE(falling == "rain" || falling == "snow") << episode << ": " << falling;
    (falling == "rain" ? rainy : snowy) += 1;
    s.Frames(80);
    ASSERT_EQ(s.Falling(), "");
  }
  // Twelve episodes keep a one-sided result rare: with even odds it would come up about once in
  // 2048 runs.
  EXPECT_GT(rainy, 0);
  EXPECT_GT(snowy, 0);
}

TEST(WeatherController, WeatherStandsStillWhileTheGameIsPaused) {
  WeatherScene s(1);
  s.e.clock().SetTimeScale(0.f);
  // 400 s would span a whole wait and episode if paused time counted.
  RunFor(s.e, 400, kQuarter);
  EXPECT_EQ(s.Falling(), "");
  EXPECT_EQ(s.weather->currentTime, 0.f);

  s.e.clock().SetTimeScale(1.f);
  s.Frames(721);
  EXPECT_EQ(s.Falling(), "snow");
  s.e.clock().SetTimeScale(0.f);
  RunFor(s.e, 60, kQuarter);
  EXPECT_EQ(s.Falling(), "snow");
  s.e.clock().SetTimeScale(1.f);
  // The full 80 frames are still needed after the pause, so none of the 60 paused seconds used up
  // the episode.
  s.Frames(80);
  EXPECT_EQ(s.Falling(), "");
}

TEST(WeatherController, DeactivationEndsARunningEpisode) {
  WeatherScene s(0);
  s.Frames(721);
  ASSERT_EQ(s.Falling(), "rain");
  s.weather->gameObject()->SetActive(false);
  EXPECT_EQ(s.Falling(), "");
  s.weather->gameObject()->SetActive(true);
  // After waking again, the controller needs no more than one ordinary wait to bring the next
  // episode.
  s.Frames(721);
  EXPECT_EQ(s.Falling(), "rain");
}
