/*
 * Draws a sector, turns the wheel to it and hands over the prize. SetupWheel derives the sector
 * angle that StartSpin needs for the stopping angle, so it must have run before a spin.
 * SpinTheWheel then moves the wheel frame by frame and ends in RewardPlayer. The spinning flag
 * covers the whole turn and is what refuses a second start.
 */
#include "game/rewards/SpinWheel.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "game/foundation/ClaimInstance.h"
#include "game/foundation/LiveInstance.h"
#include "engine/core/Format.h"
#include "game/rewards/SpinOutcomeView.h"
#include "game/rewards/SpinPrizes.h"
#include "game/rewards/SpinWheelSetup.h"

namespace Tarn::Plugins::RewardSpin {

SpinWheel* SpinWheel::instance() { return Tarn::Utils::LiveOrFound(instance_); }

void SpinWheel::Start() {
  angle_ = transform().localEulerAngles().z;
  Tarn::Utils::TakeOverInstance(instance_, *this);
  SetupWheel();
}

void SpinWheel::OnDestroy() {
  if (instance_.get() == this) instance_.reset();
}

SpinWheelSetup* SpinWheel::Setup() const {
  if (spinWheelSetup) return spinWheelSetup.get();
  const SpinPrizes* script = Tarn::Utils::WiredOrFound(prizes);
  return script ? script->prizeSetup() : nullptr;
}

// Uses the sector list as it is now, so it has to run again if the number of sectors changes.
void SpinWheel::SetupWheel() {
  spinning = false;
  const SpinWheelSetup* setup = Setup();
  const int sectors = setup ? static_cast<int>(setup->rewardsList.size()) : 0;
  // Whole degrees, as the wheel art is drawn: seven sectors are 51 degrees each, not 51.43.
  anglePerItem = sectors > 0 ? static_cast<float>(360 / sectors) : 0.f;
}

void SpinWheel::SetAngle(float degrees) {
  angle_ = degrees;
  transform().SetLocalEulerAngles({0.f, 0.f, degrees});
}

void SpinWheel::StartSpin() {
  // A hidden wheel runs no routine: it would stay "spinning" for ever.
  if (spinning || !isActiveAndEnabled()) return;
  const SpinWheelSetup* setup = Setup();
  if (!setup) {
    engine().log().Error("SpinWheel: no spin wheel setup; the wheel cannot turn");
    return;
  }
  randomTime = engine().random().Range(setup->spinDurationMin, setup->spinDurationMax);
  itemNumber = setup->GetRandItem(engine().random());
  const float duration = static_cast<float>(5 * randomTime);
  // Whole turns are added to the sector's own angle, so they do not alter where the wheel stops.
  // With 51 degrees per sector, sector 3, speed 2 and randomTime 2 this gives 153 + 1440 = 1593
  // degrees, reached in 10 seconds.
  const float maxAngle = anglePerItem * static_cast<float>(itemNumber) +
                         static_cast<float>(setup->speed * randomTime * 360);
  // Marked at once, not on the routine's first step: a second press in this frame is refused.
  spinning = true;
  StartCoroutine(SpinTheWheel(duration, maxAngle));
}

engine::Routine SpinWheel::SpinTheWheel(float time, float maxAngle) {
  spinning = true;
  float timer = 0.f;
  // Folds the angle into 0 to 360, so turns left from the last spin are not subtracted from this
  // one: 1593 becomes 153 and -30 becomes 330.
  const float start = std::fmod(std::fmod(angle_, 360.f) + 360.f, 360.f);
  const float delta = maxAngle - start;
  const engine::AnimationCurve* curve = &animationCurve;
  if (useRandom && !animationCurves.empty()) {
    const int pick = engine().random().Range(0, static_cast<int>(animationCurves.size()));
    engine().log().Info("Animation Curve №" + std::to_string(pick));
    // The routine keeps this pointer across frames, so animationCurves must not be resized while
    // the wheel turns.
    curve = &animationCurves[static_cast<std::size_t>(pick)];
  }
  if (auto* sound = soundWheel.get()) {
    sound->SetLoop(true);
    sound->Play();
  }
  while (timer < time) {
    SetAngle(start + delta * curve->Evaluate(timer / time));
    timer += engine().clock().deltaTime();
    if (auto* sound = soundWheel.get()) sound->SetPitch(animationCurveSound.Evaluate(timer / time));
    co_await engine::NextFrame{};
  }
  // The last frame of the loop falls short of full progress, so the exact stopping angle is set
  // here. A duration of zero skips the loop and lands here directly.
  SetAngle(start + delta);
  spinning = false;
  if (auto* sound = soundWheel.get()) sound->Stop();
  RewardPlayer();
}

void SpinWheel::RewardPlayer() {
  SpinPrizes* script = Tarn::Utils::WiredOrFound(prizes);
  if (!script) {
    engine().log().Error("SpinWheel: no spin script to pay sector " + std::to_string(itemNumber));
    return;
  }
  // Must come first, because rewardCount and the panel both read the sector back from the script.
  script->SetPrizeSector(itemNumber);
  const int prize = script->rewardCount();
  engine().log().Info(engine::Format("Вы выйграли приз №{0}: {1}", itemNumber, prize));
  // The prize is paid once on either path: the panel passes the payment on and refreshes the money
  // shown, and without a panel the script is paid directly.
  if (SpinOutcomeView* panel = Tarn::Utils::WiredOrFound(outcome)) {
    panel->SpinCompleted();
    panel->AddMoney(prize);
  } else {
    script->AddMoney(prize);
  }
}

std::optional<nlohmann::json> SpinWheel::DescribeState() const {
  const SpinWheelSetup* setup = Setup();
  const int sectors = setup ? static_cast<int>(setup->rewardsList.size()) : 0;
  // The sector under the pointer, read from the angle: what the player sees, not what was drawn.
  int under = 0;
  if (anglePerItem > 0.f && sectors > 0) {
    const float turn = std::fmod(std::fmod(angle_, 360.f) + 360.f, 360.f);
    // With seven sectors of 51 degrees, 153 gives 3, while 340 rounds to 7 and the remainder
    // brings it back to sector 0.
    under = static_cast<int>(std::lround(turn / anglePerItem)) % sectors;
  }
  return nlohmann::json{{"spinning", spinning},
                        {"angle", angle_},
                        {"itemNumber", itemNumber},
                        {"sectorUnderPointer", under},
                        {"prizeUnderPointer", setup ? setup->GetReward(under) : 0}};
}

}  // namespace Tarn::Plugins::RewardSpin
