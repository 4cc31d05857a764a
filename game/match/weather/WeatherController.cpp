/*
 * Runs one precipitation effect in episodes separated by a dry wait. Start chooses the effect from
 * the profile's location, Update counts the wait and then launches the StartWeather routine, and
 * that routine turns the effect on and off again. episodeRunning_ stops Update from counting or
 * launching while an episode is on.
 */
#include "game/match/weather/WeatherController.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/render/PrecipitationEffect.h"
#include "game/profile/PlayerData.h"

void WeatherController::Start() {
  playerData = PlayerData::instance;
  if (PlayerData* data = playerData.get()) SetWeather(data->selectLocationId);
}

void WeatherController::Update() {
  if (!currentWeather || episodeRunning_) return;
  if (currentTime < waitingTime) {
    currentTime += engine().clock().deltaTime();
    return;
  }
  const PlayerData* data = playerData.get();
  // At the mixed location the effect is drawn anew before each episode; elsewhere the choice made
  // by SetWeather stays.
  if (data && data->selectLocationId == kMixedWeatherLocation) SelectWeather();
  StartCoroutine(StartWeather());
}

void WeatherController::OnDisable() {
  // Deactivation stops the episode's routine; without this the effect would pour for good
  // and no further episode would come.
  if (!episodeRunning_) return;
  if (auto* effect = episodeWeather_.get()) effect->SetIntensity(0.f);
  episodeRunning_ = false;
  currentTime = 0.f;
}

void WeatherController::SetWeather(int locationID) {
  switch (locationID) {
    case 0:
    case 2: currentWeather = rain; break;
    case 1: currentWeather = snow; break;
    case 3: currentWeather.reset(); break;
    default: break;
  }
}

void WeatherController::SelectWeather() {
  currentWeather = engine().random().Range(0, 100) > 50 ? rain : snow;
}

engine::Routine WeatherController::StartWeather() {
  episodeWeather_ = currentWeather;
  engine::PrecipitationEffect* effect = episodeWeather_.get();
  if (!effect) co_return;
  episodeRunning_ = true;
  effect->SetIntensity(1.f);
  co_await engine::WaitForSeconds{kEpisodeSeconds};
  // Goes through the handle again, since the effect may have been destroyed during the wait.
  if (auto* still = episodeWeather_.get()) still->SetIntensity(0.f);
  // The wait is counted from the end of an episode, so with the defaults 20 s of weather and 180 s
  // of pause put episode starts about 200 s apart.
  currentTime = 0.f;
  episodeRunning_ = false;
}

std::optional<nlohmann::json> WeatherController::DescribeState() const {
  const char* kind = "none";
  if (currentWeather && currentWeather == rain.get()) kind = "rain";
  else if (currentWeather && currentWeather == snow.get()) kind = "snow";
  return nlohmann::json{
      {"currentWeather", kind}, {"episode", episodeRunning_}, {"currentTime", currentTime}};
}
