#include "engine/platform/NetworkTimeService.h"

#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/platform/WallClock.h"

namespace engine {

NetworkTimeService& NetworkTimeService::Of(Engine& engine) {
  if (NetworkTimeService* service = engine.Service<NetworkTimeService>()) return *service;
  auto made = std::make_shared<DesktopNetworkTimeService>(engine);
  engine.SetService<NetworkTimeService>(made);
  return *made;
}

void NetworkTimeAnswers::Post(std::function<void()> answer) {
  if (!answer) return;
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(answer));
}

std::size_t NetworkTimeAnswers::pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

void NetworkTimeAnswers::Update() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(queue_);
  }
  // An answer that asks again gets its own answer next frame, not in this loop.
  for (auto& answer : batch) answer();
}

void DesktopNetworkTimeService::RequestTime(TimeAnswer answer) {
  if (!answer) return;
  const TimePoint now = WallClock::Of(engine_).Now();
  engine_.System<NetworkTimeAnswers>().Post(
      [answer = std::move(answer), now] { answer(true, "", now); });
}

void DesktopNetworkTimeService::CheckConnection(ConnectionAnswer answer) {
  if (!answer) return;
  engine_.System<NetworkTimeAnswers>().Post([answer = std::move(answer)] { answer(true); });
}

void FakeNetworkTimeService::RequestTime(TimeAnswer answer) {
  ++timeRequests_;
  if (!answer) return;
  Send([answer = std::move(answer), ok = !failing_, error = error_, utc = utc_] {
    answer(ok, error, utc);
  });
}

void FakeNetworkTimeService::CheckConnection(ConnectionAnswer answer) {
  ++connectionChecks_;
  if (!answer) return;
  Send([answer = std::move(answer), c = connected_] { answer(c); });
}

void FakeNetworkTimeService::ReleaseAnswers() {
  std::vector<std::function<void()>> batch;
  batch.swap(held_);
  for (auto& answer : batch) engine_.System<NetworkTimeAnswers>().Post(std::move(answer));
}

void FakeNetworkTimeService::Send(std::function<void()> answer) {
  if (hold_) held_.push_back(std::move(answer));
  else engine_.System<NetworkTimeAnswers>().Post(std::move(answer));
}

}  // namespace engine
