#pragma once
// One running tween: a value driven from its start to its end over a duration, with a curve,
// loops, a delay and callbacks. Game code holds it as a TweenHandle and shapes it with the
// chained setters right after creating it:
//   MoveY(t, 1, 2)->SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
// A tween runs on game time (frozen at time scale 0) unless SetUpdate(true) puts it on real
// time. It reads its start value when it begins (after its delay), not when it is made. A
// tween bound to a target dies silently when the target is destroyed: no completion, no
// callbacks, nothing written to the dead object.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
  Restart,  // every cycle plays from start to end
  Yoyo,     // odd cycles play back from end to start
};

class Tween {
 public:
  // What a kind of tween does to its value; the factories in Tweens.h fill these in.
  struct Hooks {
    std::function<void()> begin;             // read the start value
    std::function<void(float eased)> apply;  // write the value at eased progress 0..1
    std::function<void()> end;               // let go of the target (completed or killed)
  };

  Tween(std::uint64_t id, float duration, Hooks hooks);
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  Tween& SetEase(Ease ease);
  // loops: the number of cycles, -1 for endless; 0 counts as 1.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  // true: unscaled real time, so the tween runs on through a pause.
  Tween& SetUpdate(bool realTime = true);
  Tween& SetTarget(const Object& target);
  // Replaces the previous callback; fires once, when the last cycle ends or Kill(true).
  Tween& OnComplete(std::function<void()> callback);
  // After every step that moved the value.
  Tween& OnUpdate(std::function<void()> callback);

  // Stops the tween where it is; complete = true first jumps to its end and fires OnComplete.
  void Kill(bool complete = false);
  void Pause() { paused_ = true; }
  void Play() { paused_ = false; }

  // Neither finished nor killed, and its target (if any) still exists.
  bool IsActive() const;
  bool IsPlaying() const { return IsActive() && !paused_; }
  bool IsComplete() const { return complete_; }

  std::uint64_t id() const { return id_; }
  float duration() const { return duration_; }
  float delay() const { return delay_; }
  Ease ease() const { return ease_; }
  int loops() const { return loops_; }
  LoopType loopType() const { return loopType_; }
  bool isRealTime() const { return realTime_; }
  int completedLoops() const { return completedLoops_; }
  // Seconds into the current cycle.
  float elapsed() const { return static_cast<float>(position_); }
  // The target it is bound to, or null (also once the target is gone).
  const Object* target() const { return target_.get(); }
  bool IsBoundTo(const Object& object) const { return hasTarget_ && target_.get() == &object; }

  // Moves the tween on by seconds of its own time; the tween system calls this.
  void Advance(double seconds);
  // Drops the tween without touching its target: its system is going away.
  void Detach();

 private:
  void Begin();
  void ApplyCycle(int cycle, float linear);
  void ApplyFinal();
  void Finish(bool fireComplete);
  void NotifyUpdate();

  std::uint64_t id_;
  float duration_;
  Hooks hooks_;
  Ease ease_ = kDefaultEase;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  float delay_ = 0;
  bool realTime_ = false;
  bool hasTarget_ = false;
  Ref<const Object> target_;
  std::function<void()> onComplete_;
  std::function<void()> onUpdate_;

  double delayLeft_ = 0;
  double position_ = 0;  // seconds into the current cycle
  int completedLoops_ = 0;
  bool begun_ = false;
  bool active_ = true;
  bool complete_ = false;
  bool paused_ = false;
};

using TweenHandle = std::shared_ptr<Tween>;

}  // namespace engine
