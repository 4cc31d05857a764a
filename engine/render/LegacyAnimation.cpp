#include "engine/render/LegacyAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

void LegacyAnimation::State::SetTime(float seconds) {
  time_ = seconds;
  timeSet_ = true;
}

LegacyAnimation::State& LegacyAnimation::AddClip(const std::string& name, float length,
                                                 std::function<void(float)> sample,
                                                 WrapMode wrapMode) {
  State* state = GetState(name);
  if (!state) {
    states_.push_back(std::make_unique<State>());
    state = states_.back().get();
    state->name_ = name;
  }
  state->length_ = std::max(0.f, length);
  state->sample_ = std::move(sample);
  state->wrapMode = wrapMode;
  if (clip.empty()) clip = name;
  return *state;
}

LegacyAnimation::State* LegacyAnimation::GetState(const std::string& name) {
  for (auto& s : states_)
    if (s->name_ == name) return s.get();
  return nullptr;
}

bool LegacyAnimation::Play() { return Play(clip); }

bool LegacyAnimation::Play(const std::string& name) {
  State* state = GetState(name);
  if (!state) return false;
  for (auto& s : states_)
    if (s.get() != state) s->enabled_ = false;
  state->enabled_ = true;
  return true;
}

void LegacyAnimation::Stop() {
  for (auto& s : states_) {
    s->enabled_ = false;
    s->time_ = 0;
  }
}

void LegacyAnimation::Stop(const std::string& name) {
  if (State* s = GetState(name)) {
    s->enabled_ = false;
    s->time_ = 0;
  }
}

bool LegacyAnimation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled_; });
}

bool LegacyAnimation::IsPlaying(const std::string& name) const {
  for (const auto& s : states_)
    if (s->name_ == name) return s->enabled_;
  return false;
}

void LegacyAnimation::Start() {
  if (playAutomatically && !clip.empty()) Play();
}

float LegacyAnimation::PoseTime(const State& s) {
  if (s.length_ <= 0) return 1;
  const float t = s.time_ / s.length_;
  switch (s.wrapMode) {
    case WrapMode::Once:
    case WrapMode::ClampForever: return std::clamp(t, 0.f, 1.f);
    case WrapMode::Loop: {
      const float f = t - std::floor(t);
      // The end of a round shows the end pose, not the start of the next.
      return (f == 0 && t > 0) ? 1.f : f;
    }
    case WrapMode::PingPong: {
      const float f = std::fmod(std::fabs(t), 2.f);
      return f <= 1 ? f : 2 - f;
    }
  }
  return std::clamp(t, 0.f, 1.f);
}

void LegacyAnimation::Advance(State& s, float seconds) {
  s.time_ += seconds * s.speed;
  if (s.wrapMode == WrapMode::Once && (s.time_ >= s.length_ || s.time_ < 0)) {
    // Show the last pose once, then stop and rewind as a clip played once does.
    s.time_ = s.time_ < 0 ? 0 : s.length_;
    if (s.sample_) s.sample_(PoseTime(s));
    s.enabled_ = false;
    s.time_ = 0;
    return;
  }
  if (s.sample_) s.sample_(PoseTime(s));
}

void LegacyAnimation::Sample() {
  for (auto& s : states_)
    if ((s->enabled_ || s->timeSet_) && s->sample_) s->sample_(PoseTime(*s));
}

void LegacyAnimation::LateUpdate() {
  const float dt = engine().clock().deltaTime();
  for (std::size_t i = 0; i < states_.size(); ++i) {
    State& s = *states_[i];
    if (s.timeSet_) {
      s.timeSet_ = false;
      if (s.sample_) s.sample_(PoseTime(s));
    } else if (s.enabled_) {
      Advance(s, dt);
    }
  }
}

}  // namespace engine
