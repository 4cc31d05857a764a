/*
 * Lets the player time a throw with a handle that runs to and fro over a slider. Casting either
 * shows the slider, with SetTargetPosition placing a new target, or passes on to EndCast. EndCast
 * hides the slider, has CheckIsInTarget compare the handle with the target and reports the result
 * through endCasting. The position of the target is shared through targetPos, in units centred on
 * the middle of the slider.
 */
#include "game/match/fight/StartFishingSliderController.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/render/LegacyAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/match/audio/AudioController.h"

void StartFishingSliderController::Awake() {
  if (engine::ui::Slider* s = slider.get()) sliderGO = s->gameObject();
  // Kept because SetTargetPosition moves the image; each new height is measured from this
  // position, so offsets do not pile up.
  if (engine::ui::Image* target = targetImage.get())
    defaultPos = target->rectTransform().anchoredPosition();
}

void StartFishingSliderController::Update() {
  engine::ui::Slider* s = slider.get();
  if (!s || !isShown()) return;
  const float value = s->value();
  // The direction is settled before the step, so a handle resting on an end moves away from it in
  // this frame.
  if (value >= 1.f) {
    modif = -1.f;
  } else if (value <= 0.f) {
    modif = 1.f;
  }
  s->SetValue(value + modif * engine().clock().deltaTime() * sliderSpeed);
  if (engine::LegacyAnimation* a = anim.get()) {
    // The clip poses the handle by normalised time, whatever length the scene gave it.
    if (engine::LegacyAnimation::State* state = a->GetState("SliderMove"))
      state->SetNormalizedTime(s->value());
  }
}

void StartFishingSliderController::Casting() {
  if (isShown()) {
    EndCast();
    return;
  }
  if (engine::GameObject* go = sliderGO.get()) {
    go->SetActive(true);
    SetTargetPosition();
    return;
  }
  // A scene without the slider still lets the player fish: the throw goes at once, plain.
  engine().log().Warning("StartFishingSliderController: no slider to aim with");
  EndCast();
}

void StartFishingSliderController::EndCast() {
  // Hidden before the callbacks run, so isShown is already false when endCasting is called. The
  // slider's value is still read afterwards.
  if (engine::GameObject* go = sliderGO.get()) go->SetActive(false);
  const bool isNiceCasting = CheckIsInTarget();
  if (endCasting) endCasting(isNiceCasting);
  Invoke("StartReelAudio", 1.f, [this] { StartReelAudio(); });
}

bool StartFishingSliderController::CheckIsInTarget() {
  const engine::ui::Slider* s = slider.get();
  if (!s) return false;
  // Maps 0..1 to -150..150 at width 300. With a target 60 wide centred on 20, the value 0.6 gives
  // 30 and hits, while 0.7 gives 60 and misses; the edges themselves do not count.
  const float p = s->value() * sliderWidth - sliderWidth * 0.5f;
  const float half = targetWidth * 0.5f;
  if (!(p > targetPos.x - half && p < targetPos.x + half)) return false;
  if (showPerfectThrowText) showPerfectThrowText();
  return true;
}

void StartFishingSliderController::SetTargetPosition() {
  targetPos = defaultPos;
  // With the default widths the range is 130 to 170, so the target's centre lands between -20 and
  // 20, near the middle.
  const float r = engine().random().Range(targetWidth * 0.5f + sliderWidth / 3.f,
                                          sliderWidth - targetWidth * 0.5f - sliderWidth / 3.f);
  targetPos.x = r - sliderWidth * 0.5f;
  // The target sits lower the further it is from the middle: at x 20 or -20 it drops by 28 * 40 /
  // 330, about 3.4 units.
  targetPos.y =
      defaultPos.y + deltaY * (-2.f * std::abs(targetPos.x) / (sliderWidth + targetWidth * 0.5f));
  if (engine::ui::Image* target = targetImage.get()) {
    engine::ui::RectTransform& rect = target->rectTransform();
    rect.SetAnchoredPosition(targetPos);
    // The tilt grows with the same distance and changes sign with the side: x 20 gives about -4.2.
    rect.SetRotation(-deltaZRot * 2.f * targetPos.x / (sliderWidth - targetWidth));
  }
  if (engine::ui::Slider* s = slider.get()) s->SetValue(0.f);
}

void StartFishingSliderController::StartReelAudio() { AudioController::PlayReelAudio(1.2f); }

bool StartFishingSliderController::isShown() const {
  const engine::GameObject* go = sliderGO.get();
  return go && go->activeSelf();
}

std::optional<nlohmann::json> StartFishingSliderController::DescribeState() const {
  const engine::ui::Slider* s = slider.get();
  return nlohmann::json{
      {"shown", isShown()}, {"value", s ? s->value() : 0.f}, {"target", targetPos.x}};
}
