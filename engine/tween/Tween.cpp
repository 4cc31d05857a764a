#include "engine/tween/Tween.h"

#include <utility>

namespace engine {

Tween::Tween(std::uint64_t id, float duration, Hooks hooks)
    : id_(id), duration_(duration > 0 ? duration : 0), hooks_(std::move(hooks)) {}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
  loopType_ = type;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // Only a tween that has not begun can still wait; a later call would rewind nothing.
  if (!begun_) {
    delay_ = seconds > 0 ? seconds : 0;
    delayLeft_ = delay_;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool realTime) {
  realTime_ = realTime;
  return *this;
}

Tween& Tween::SetTarget(const Object& target) {
  hasTarget_ = true;
  target_ = &target;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  onUpdate_ = std::move(callback);
  return *this;
}

bool Tween::IsActive() const { return active_ && (!hasTarget_ || target_); }

void Tween::Begin() {
  begun_ = true;
  if (hooks_.begin) hooks_.begin();
}

void Tween::ApplyCycle(int cycle, float linear) {
  // A yoyo's return leg is the outgoing leg played backwards, curve included.
  const bool backwards = loopType_ == LoopType::Yoyo && cycle % 2 == 1;
  if (hooks_.apply) hooks_.apply(Evaluate(ease_, backwards ? 1 - linear : linear));
}

void Tween::ApplyFinal() {
  // An endless tween has no last cycle; its end is the end value.
  const int last = loops_ < 0 ? 0 : loops_ - 1;
  ApplyCycle(last, 1);
}

void Tween::Finish(bool fireComplete) {
  if (!active_) return;  // a callback of this tween may already have killed it
  active_ = false;
  if (hooks_.end) hooks_.end();
  if (fireComplete) {
    complete_ = true;
    // Moved out first: the callback may start a new tween or drop the last handle to this one.
    auto callback = std::move(onComplete_);
    onComplete_ = nullptr;
    onUpdate_ = nullptr;
    if (callback) callback();
  } else {
    onComplete_ = nullptr;
    onUpdate_ = nullptr;
  }
}

void Tween::Advance(double seconds) {
  if (!active_ || paused_) return;
  if (hasTarget_ && !target_) {
    Finish(false);
    return;
  }
  if (delayLeft_ > 0) {
    delayLeft_ -= seconds;
    if (delayLeft_ > 0) return;
    seconds = -delayLeft_;
    delayLeft_ = 0;
  }
  if (!begun_) Begin();

  position_ += seconds;
  while (position_ >= duration_) {
    const bool lastCycle = loops_ >= 0 && completedLoops_ + 1 >= loops_;
    if (lastCycle) {
      completedLoops_ = loops_;
      position_ = duration_;
      ApplyFinal();
      NotifyUpdate();
      Finish(true);
      return;
    }
    ++completedLoops_;
    position_ -= duration_;
    // An endless tween of no length would never leave this loop: one cycle per step.
    if (duration_ <= 0) break;
  }
  ApplyCycle(completedLoops_, duration_ > 0 ? static_cast<float>(position_ / duration_) : 1.f);
  NotifyUpdate();
}

void Tween::NotifyUpdate() {
  if (!active_ || !onUpdate_) return;
  // A copy: the callback may kill this tween, which clears the stored one.
  auto callback = onUpdate_;
  callback();
}

void Tween::Kill(bool complete) {
  if (!active_) return;
  if (hasTarget_ && !target_) {
    Finish(false);
    return;
  }
  if (complete) {
    if (!begun_) Begin();
    ApplyFinal();
    completedLoops_ = loops_ < 0 ? completedLoops_ : loops_;
  }
  Finish(complete);
}

void Tween::Detach() {
  active_ = false;
  hooks_ = {};
  onComplete_ = nullptr;
  onUpdate_ = nullptr;
}

}  // namespace engine
