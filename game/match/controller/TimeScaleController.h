#pragma once
// The game's clock speed: pause, a temporary time scale for slow motion, and the way back to
// it after a pause.

#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class TimeScaleController : public engine::Component {
 public:
  // The first one created.
  inline static engine::Ref<TimeScaleController> instance;

  void Awake() override;
  void OnDestroy() override;

  void SetPause(bool isSet);
  void SetTempTimeScale(float f);
  // Runs at tempTimeScale, with the slow-motion effect while it is below 1.
  void ApplyTempTimeScale();

  // curtentTimeScale and tempTimeScale, for the script driver.
  std::optional<nlohmann::json> DescribeState() const override;

  float curtentTimeScale = 1.f;  // last set through SetPause
  float tempTimeScale = 1.f;     // = curtentTimeScale on Awake
  engine::Ref<engine::GameObject> slowMotionScreenEffectGO;
};
