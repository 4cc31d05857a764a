#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

TweenSystem::TweenSystem(Engine& engine) : engine_(engine) {}

TweenSystem::~TweenSystem() {
  // Handles may outlive the engine; their hooks point into it, so cut them loose.
  for (auto& tween : tweens_) tween->Detach();
}

TweenHandle TweenSystem::Create(float duration, Tween::Hooks hooks) {
  auto tween = std::make_shared<Tween>(++lastId_, duration, std::move(hooks));
  tweens_.push_back(tween);
  return tween;
}

int TweenSystem::Kill(const Object& target, bool complete) {
  // Collected first: completing one may start or kill others.
  std::vector<TweenHandle> bound;
  for (const auto& tween : tweens_)
    if (tween->IsActive() && tween->IsBoundTo(target)) bound.push_back(tween);
  for (auto& tween : bound) tween->Kill(complete);
  return static_cast<int>(bound.size());
}

void TweenSystem::KillAll(bool complete) {
  std::vector<TweenHandle> all = tweens_;
  for (auto& tween : all) tween->Kill(complete);
}

bool TweenSystem::IsTweening(const Object& target) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const TweenHandle& t) { return t->IsActive() && t->IsBoundTo(target); });
}

std::size_t TweenSystem::ActiveCount() const {
  return static_cast<std::size_t>(std::count_if(
      tweens_.begin(), tweens_.end(), [](const TweenHandle& t) { return t->IsActive(); }));
}

void TweenSystem::Update() {
  const double gameDelta = engine_.clock().deltaTime();
  const double realDelta = engine_.clock().unscaledDeltaTime();
  // By index and up to today's count: callbacks may append tweens, which wait for tomorrow.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenHandle tween = tweens_[i];
    tween->Advance(tween->isRealTime() ? realDelta : gameDelta);
  }
  shakes_.Apply();
  std::erase_if(tweens_, [](const TweenHandle& t) {
    if (t->IsActive()) return false;
    // A tween whose target vanished has not run its end hook yet.
    t->Kill(false);
    return true;
  });
}

}  // namespace engine
