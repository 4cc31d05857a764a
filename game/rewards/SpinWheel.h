#pragma once
// The wheel of the spin-wheel panel. The prize is drawn before the wheel moves; the wheel then
// turns along a motion curve so that it comes to rest on the drawn sector, and pays it. The
// art places sector i under the pointer when the wheel stands at i * anglePerItem degrees.

#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class AudioSource;
}

namespace Tarn::Plugins::RewardSpin {

class SpinOutcomeView;
class SpinPrizes;
class SpinWheelSetup;

class SpinWheel : public engine::Component {
 public:
  // The wheel that started last, found by search when none has.
  static SpinWheel* instance();

  void Start() override;
  void OnDestroy() override;

  // Draws the duration and the sector, then turns the wheel; ignored while it turns.
  void StartSpin();
  void SetupWheel();
  // Turns from the current angle to maxAngle in time seconds of game time, then pays.
  engine::Routine SpinTheWheel(float time, float maxAngle);
  void RewardPlayer();

  // The wheel's angle about z, in degrees (not reduced to one turn).
  float angle() const { return angle_; }
  void SetAngle(float degrees);

  std::optional<nlohmann::json> DescribeState() const override;

  std::shared_ptr<SpinWheelSetup> spinWheelSetup;  // the spin script's when unset
  // Whom it answers once at rest: the spin script that keeps the prizes, and the panel that
  // shows the result. Each is found in the scene when not wired.
  engine::Ref<SpinPrizes> prizes;
  engine::Ref<SpinOutcomeView> outcome;
  bool spinning = false;
  float anglePerItem = 0.f;                     // 360 / sectors in whole degrees; 0 without sectors
  int randomTime = 0;                           // duration units drawn
  int itemNumber = 0;                           // sector drawn
  engine::Ref<engine::AudioSource> soundWheel;  // looping rattle while turning (optional)
  bool useRandom = false;                       // pick the motion curve from animationCurves
  engine::AnimationCurve animationCurveSound = engine::AnimationCurve::Linear(0.f, 1.5f, 1.f, 0.6f);
  engine::AnimationCurve animationCurve = engine::AnimationCurve::EaseOut(0.f, 0.f, 1.f, 1.f, 2.5f);
  std::vector<engine::AnimationCurve> animationCurves;

 private:
  SpinWheelSetup* Setup() const;

  float angle_ = 0.f;
  inline static engine::Ref<SpinWheel> instance_;
};

}  // namespace Tarn::Plugins::RewardSpin
