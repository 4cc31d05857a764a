#pragma once
// Easing curves for tweens: each maps linear progress 0..1 to eased progress, 0 at 0 and 1 at
// 1 (the Back curves overshoot in between). OutQuad is the default because the game's tweens
// that name no curve were tuned against it.

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// t outside 0..1 is clamped.
float Evaluate(Ease ease, float t);

}  // namespace engine
