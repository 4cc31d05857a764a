#pragma once
// Occasional rain or snow by location: a 20 s episode every waitingTime seconds.

#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class PrecipitationEffect;
}  // namespace engine

class PlayerData;

class WeatherController : public engine::Component {
 public:
  void Start() override;
  void Update() override;
  void OnDisable() override;

  // Location 0 and 2 rain, 1 snow, 3 none; other ids change nothing.
  void SetWeather(int locationID);
  void SelectWeather();
  engine::Routine StartWeather();

  // Whether an episode is on and which effect, for the script driver.
  std::optional<nlohmann::json> DescribeState() const override;

  engine::Ref<engine::PrecipitationEffect> rain;
  engine::Ref<engine::PrecipitationEffect> snow;
  engine::Ref<engine::PrecipitationEffect> currentWeather;  // none: no weather
  engine::Ref<PlayerData> playerData;                       // on Start
  float currentTime = 0.f;
  float waitingTime = 180.f;

 private:
  static constexpr float kEpisodeSeconds = 20.f;
  static constexpr int kMixedWeatherLocation = 2;

  bool episodeRunning_ = false;
  // The effect this episode turned on, so that the same one is turned off again.
  engine::Ref<engine::PrecipitationEffect> episodeWeather_;
};
