#include "engine/render/Animator.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

void Animator::AddState(const std::string& name, float length) {
  for (auto& [n, l] : states_)
    if (n == name) {
      l = length;
      return;
    }
  states_.emplace_back(name, length);
  if (state_.empty()) state_ = name;
}

void Animator::AddTransition(Transition transition) {
  if (transition.trigger.empty() && transition.boolName.empty() && transition.exitTime < 0) return;
  transitions_.push_back(std::move(transition));
}

void Animator::SetTrigger(const std::string& name) {
  pending_.insert(name);
  triggersSet_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) { pending_.erase(name); }

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

float Animator::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.f : it->second;
}

int Animator::GetInteger(const std::string& name) const {
  auto it = ints_.find(name);
  return it == ints_.end() ? 0 : it->second;
}

void Animator::Play(const std::string& state) { Enter(state); }

float Animator::LengthOf(const std::string& state) const {
  for (const auto& [n, l] : states_)
    if (n == state) return l;
  return 1;
}

float Animator::normalizedTime() const {
  const float length = LengthOf(state_);
  return length > 0 ? stateTime_ / length : 1.f;
}

bool Animator::Ready(const Transition& t) const {
  if (!t.from.empty() && t.from != state_) return false;
  // From any state into the one we are in would restart it every frame the condition holds.
  if (t.from.empty() && t.to == state_ && t.trigger.empty()) return false;
  if (!t.trigger.empty() && !pending_.count(t.trigger)) return false;
  if (!t.boolName.empty() && GetBool(t.boolName) != t.boolValue) return false;
  if (t.exitTime >= 0 && normalizedTime() < t.exitTime) return false;
  return true;
}

void Animator::Enter(const std::string& state) {
  state_ = state;
  stateTime_ = 0;
  stateEntered.Raise(state_);
}

void Animator::Update() {
  stateTime_ += engine().clock().deltaTime() * speed;
  for (const auto& t : transitions_) {
    if (!Ready(t)) continue;
    if (!t.trigger.empty()) {
      pending_.erase(t.trigger);
      triggersConsumed_.push_back(t.trigger);
    }
    const std::string to = t.to;  // Enter's listeners may add transitions
    Enter(to);
    break;
  }
}

}  // namespace engine
