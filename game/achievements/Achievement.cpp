#include "game/achievements/Achievement.h"

#include <climits>

// The emitter may outlive the asset (a test's profile, a reloaded list): the scoped attachment
// ends with it, so the emitter never calls into a freed achievement.
Achievement::~Achievement() = default;

void Achievement::ApplyRewardForAchievement() { AchievementCompleted(*this); }

void Achievement::Listen(engine::Engine& engine) {
  if (info.completed || listening()) return;
  const AchievementEmitter emitter = FindEmitter(engine);
  if (!emitter.owner || !emitter.event) return;
  emitterOwner_ = emitter.owner;
  counted_ = emitter.event->ConnectScoped([this] { AddValue(); });
}

void Achievement::Unlisten(engine::Engine&) {
  counted_.Disconnect();
  emitterOwner_.reset();
}

void Achievement::AddValue() {
  if (info.completed) return;
  if (!Counts()) return;
  if (info.value < INT_MAX) info.value += 1;  // a damaged save may hold anything
  if (info.value >= requireActionCount) {
    info.completed = true;
    info.giveRewardToPlayer = true;
    AchievementCompleted(*this);
  }
}

void Achievement::AchievementCompleted(Achievement& achievement) {
  if (!Completed.Empty()) Completed(achievement);
}
