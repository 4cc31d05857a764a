#include "game/achievements/Achievement.h"

#include <climits>

Achievement::~Achievement() {
  // The emitter may outlive the asset (a test's profile, a reloaded list): it must not call
  // into a freed achievement.
  if (emitterOwner_ && event_) event_->Disconnect(connection_);
}

void Achievement::ApplyRewardForAchievement() { AchievementCompleted(*this); }

void Achievement::Listen(engine::Engine& engine) {
  if (info.completed || listening()) return;
  const AchievementEmitter emitter = FindEmitter(engine);
  if (!emitter.owner || !emitter.event) return;
  emitterOwner_ = emitter.owner;
  event_ = emitter.event;
  connection_ = event_->Connect([this] { AddValue(); });
}

void Achievement::Unlisten(engine::Engine&) {
  // A gone emitter took its handlers with it; only a live one needs telling.
  if (emitterOwner_ && event_) event_->Disconnect(connection_);
  emitterOwner_.reset();
  event_ = nullptr;
  connection_ = {};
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
