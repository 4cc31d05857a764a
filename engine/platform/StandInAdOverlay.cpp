#include "engine/platform/StandInAdOverlay.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Engine.h"

namespace engine {

namespace {
// Real time is summed from frame times; this keeps 180 frames of 1/60 s from missing 3 s.
constexpr double kTolerance = 1e-9;
}  // namespace

StandInAdOverlay& StandInAdOverlay::Of(Engine& engine) { return engine.System<StandInAdOverlay>(); }

bool StandInAdOverlay::Play(std::string title, double seconds, Finished finished) {
  if (showing_) return false;
  showing_ = true;
  title_ = std::move(title);
  seconds_ = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
  startedAt_ = engine_.clock().unscaledTime();
  finished_ = std::move(finished);
  return true;
}

double StandInAdOverlay::remainingSeconds() const {
  if (!showing_) return 0;
  return std::max(0.0, seconds_ - (engine_.clock().unscaledTime() - startedAt_));
}

std::string StandInAdOverlay::Caption() const {
  if (!showing_) return {};
  const auto whole = static_cast<long>(std::ceil(remainingSeconds() - kTolerance));
  return title_ + " \xE2\x80\x94 " + std::to_string(std::max(0L, whole)) + " s";
}

void StandInAdOverlay::Close() {
  if (showing_) Finish(Outcome::ClosedEarly);
}

void StandInAdOverlay::Update() {
  if (showing_ && engine_.clock().unscaledTime() - startedAt_ + kTolerance >= seconds_)
    Finish(Outcome::Completed);
}

void StandInAdOverlay::Finish(Outcome outcome) {
  // Cleared before the call: the listener may well ask for the next ad at once.
  showing_ = false;
  title_.clear();
  Finished finished = std::move(finished_);
  finished_ = nullptr;
  if (finished) finished(outcome);
}

}  // namespace engine
