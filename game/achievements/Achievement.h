#pragma once
// An achievement of the achievements data asset: a long-term goal that counts one kind of game
// event and pays money once the player claims it. The concrete kinds say which event they
// count and under which condition; the counting itself is the same for all of them.
//
// An achievement listens only while its emitter is live in the engine that tracks it (the match
// controller in the game scene, the menu's location list in the menu, the profile everywhere),
// and at most once at a time: tracking started twice never counts an event twice.

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Engine;
}

// The event an achievement counts and the component that raises it; empty when that component
// is not live.
struct AchievementEmitter {
  engine::Component* owner = nullptr;
  engine::Event<>* event = nullptr;
};

class Achievement {
 public:
  // The part of an achievement that is saved with the profile.
  class AchievementSaveData {
   public:
    AchievementSaveData() = default;
    AchievementSaveData(bool completed_, int value_, bool giveRewardToPlayer_)
        : completed(completed_), value(value_), giveRewardToPlayer(giveRewardToPlayer_) {}

    bool Completed() const { return completed; }
    void SetCompleted(bool v) { completed = v; }
    int Value() const { return value; }
    void SetValue(int v) { value = v; }
    bool GiveRewardToPlayer() const { return giveRewardToPlayer; }
    void SetGiveRewardToPlayer(bool v) { giveRewardToPlayer = v; }

    bool completed = false;           // the counter reached the required count
    int value = 0;                    // the counter
    bool giveRewardToPlayer = false;  // earned and not yet claimed
  };

  Achievement() = default;
  Achievement(const Achievement&) = delete;
  Achievement& operator=(const Achievement&) = delete;
  virtual ~Achievement();

  // Raises Completed with this achievement; nothing in the game calls it.
  virtual void ApplyRewardForAchievement();
  // Subscribes AddValue to this kind's event when its emitter is live in engine and the
  // achievement is not completed yet.
  virtual void Listen(engine::Engine& engine);
  // Removes the subscription while its emitter still lives, completed or not.
  virtual void Unlisten(engine::Engine& engine);

  // The counting step: one counted event adds one; reaching the required count completes the
  // achievement, earns its reward and raises Completed.
  void AddValue();
  // Raises Completed with the given achievement when anybody listens.
  void AchievementCompleted(Achievement& achievement);

  int RequireActionCount() const { return requireActionCount; }
  bool listening() const { return static_cast<bool>(emitterOwner_); }
  // The kind's name as the data asset spells it.
  virtual const char* KindName() const { return "Achievement"; }

  engine::Event<Achievement&> Completed;

  std::string localizationKeyName;  // title key
  int rewardMoney = 0;              // paid when the player claims it
  AchievementSaveData info;
  int requireActionCount = 0;  // counted events needed

 protected:
  // The kind's event, when its emitter is live in engine; empty for a kind that counts nothing.
  virtual AchievementEmitter FindEmitter(engine::Engine& engine) const { return {}; }
  // The kind's condition on a counted event; kinds without one count every event.
  virtual bool Counts() const { return true; }

 private:
  engine::Ref<engine::Component> emitterOwner_;
  engine::ScopedConnection counted_;
};
