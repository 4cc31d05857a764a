#pragma once
// The network-time service: the current UTC time as a time server reports it, and whether the
// device is online. Both questions are asynchronous; their answers reach the game on the main
// thread, during the systems' update of a later frame (NetworkTimeAnswers), never inside the
// call that asked, so callers are written the same way for the desktop and for a real server.

#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class Engine;

class NetworkTimeService {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  // success, error text (empty on success), the UTC time (meaningless on failure)
  using TimeAnswer = std::function<void(bool success, const std::string& error, TimePoint utc)>;
  using ConnectionAnswer = std::function<void(bool connected)>;

  virtual ~NetworkTimeService() = default;

  virtual void RequestTime(TimeAnswer answer) = 0;
  virtual void CheckConnection(ConnectionAnswer answer) = 0;

  // The engine's service; the desktop one is installed the first time it is asked for.
  static NetworkTimeService& Of(Engine& engine);
};

// Hands answers over to the main thread. Posting may happen from any thread (a real time
// client answers from its socket thread), hence the lock; delivery is in frame order.
class NetworkTimeAnswers : public EngineSystem {
 public:
  explicit NetworkTimeAnswers(Engine&) {}

  void Post(std::function<void()> answer);
  std::size_t pending() const;

  SystemSlot slot() const override { return SystemSlot::NetworkTime; }
  void Update() override;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
};

// The desktop has no time server of its own: the machine's clock (through the engine's wall
// clock) stands in for one, and the machine counts as online.
class DesktopNetworkTimeService : public NetworkTimeService {
 public:
  explicit DesktopNetworkTimeService(Engine& engine) : engine_(engine) {}

  void RequestTime(TimeAnswer answer) override;
  void CheckConnection(ConnectionAnswer answer) override;

 private:
  Engine& engine_;
};

// For tests: answers with a set time or fails with a set error text, and reports a set
// connection state; counts the questions it was asked. Answers may be held back, as a slow
// server would, and released later.
class FakeNetworkTimeService : public NetworkTimeService {
 public:
  explicit FakeNetworkTimeService(Engine& engine) : engine_(engine) {}

  void Succeed(TimePoint utc) {
    error_.clear();
    failing_ = false;
    utc_ = utc;
  }
  void Fail(std::string error) {
    failing_ = true;
    error_ = std::move(error);
  }
  void SetConnected(bool connected) { connected_ = connected; }
  void HoldAnswers(bool hold) { hold_ = hold; }
  // Sends the held answers; they arrive on the next frame.
  void ReleaseAnswers();

  int timeRequests() const { return timeRequests_; }
  int connectionChecks() const { return connectionChecks_; }

  void RequestTime(TimeAnswer answer) override;
  void CheckConnection(ConnectionAnswer answer) override;

 private:
  void Send(std::function<void()> answer);

  Engine& engine_;
  bool hold_ = false;
  std::vector<std::function<void()>> held_;
  TimePoint utc_{};
  bool failing_ = false;
  std::string error_;
  bool connected_ = true;
  int timeRequests_ = 0;
  int connectionChecks_ = 0;
};

}  // namespace engine
