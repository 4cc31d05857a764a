#pragma once
// Occasional rain or snow by location: a 20 s episode every waitingTime seconds.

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

  // Location 0 and 2 rain, 1 snow, 3 none; other ids change nothing.
  void SetWeather(int locationID);
  void SelectWeather();
  engine::Routine StartWeather();

  engine::Ref<engine::PrecipitationEffect> rain;
  engine::Ref<engine::PrecipitationEffect> snow;
  engine::Ref<engine::PrecipitationEffect> currentWeather;  // none: no weather
  engine::Ref<PlayerData> playerData;                       // on Start
  float currentTime = 0.f;
  float waitingTime = 180.f;
};
