#include "game/match/fight/TensionTimeline.h"

#include <algorithm>
#include <cmath>

void TensionTimeline::Record(float dt, float tension, float bandLow, float bandHigh) {
  if (outcome_ != Outcome::Fighting) Clear();
  if (samples_.empty()) {
    samples_.reserve(kCapacity);
    bandLow_ = bandLow;
    bandHigh_ = bandHigh;
    time_ = 0.0;
    Keep({0.f, std::clamp(tension, 0.f, 1.f)});
    return;
  }
  // A stopped clock (a message box, the pause panel) is no time in the fight.
  if (!(dt > 0.f)) return;
  time_ += dt;
  const Sample now{static_cast<float>(time_), std::clamp(tension, 0.f, 1.f)};
  if (!hasPending_ || Offset(now.tension) > Offset(pending_.tension)) {
    pending_ = now;
    hasPending_ = true;
  }
  if (time_ - lastKept_ + 1e-6 >= spacing_) {
    Keep(pending_);
    hasPending_ = false;
  }
}

float TensionTimeline::Offset(float tension) const {
  return std::abs(tension - 0.5f * (bandLow_ + bandHigh_));
}

void TensionTimeline::Finish(Outcome outcome, float finalTension) {
  if (samples_.empty() || outcome_ != Outcome::Fighting) return;
  outcome_ = outcome == Outcome::Fighting ? Outcome::Escaped : outcome;
  // The moment the line gave is the point of the chart: it is always there, whatever the
  // spacing would have dropped.
  if (hasPending_ && pending_.time < static_cast<float>(time_)) Keep(pending_);
  hasPending_ = false;
  Keep({static_cast<float>(time_), std::clamp(finalTension, 0.f, 1.f)});
}

void TensionTimeline::Clear() {
  samples_.clear();
  hasPending_ = false;
  time_ = 0.0;
  lastKept_ = 0.0;
  spacing_ = kFirstSpacing;
  outcome_ = Outcome::Fighting;
}

void TensionTimeline::Keep(Sample sample) {
  if (samples_.size() >= kCapacity) Halve();
  samples_.push_back(sample);
  lastKept_ = time_;
}

void TensionTimeline::Halve() {
  // Pairs merge into one; the first sample (the bite) stays as it is.
  std::size_t out = 1;
  for (std::size_t i = 1; i < samples_.size(); i += 2) {
    Sample keep = samples_[i];
    if (i + 1 < samples_.size()) {
      const Sample& next = samples_[i + 1];
      if (Offset(next.tension) > Offset(keep.tension)) keep = next;
    }
    samples_[out++] = keep;
  }
  samples_.resize(out);
  spacing_ *= 2.f;
}

const char* TensionTimeline::OutcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::Fighting: return "fighting";
    case Outcome::Landed: return "landed";
    case Outcome::Slack: return "slack";
    case Outcome::Snapped: return "snapped";
    case Outcome::Escaped: return "escaped";
  }
  return "fighting";
}
