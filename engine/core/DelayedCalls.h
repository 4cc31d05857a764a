#pragma once
// Calls made later by name, on game time: Invoke("Hide", 2) and CancelInvoke("Hide"). They
// belong to a component and are dropped with it; deactivating its object does not stop them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Clock;
class Component;
struct LifeToken;

class DelayedCalls {
 public:
  explicit DelayedCalls(const Clock& clock) : clock_(clock) {}

  // rate < 0 calls once; otherwise again every `rate` seconds after the first call.
  void Add(const Component& owner, std::string name, float delay, float rate,
           std::function<void()> fn);
  void Cancel(const Component& owner, const std::string& name);
  void CancelAll(const Component& owner);
  bool IsPending(const Component& owner, const std::string& name) const;
  bool IsPending(const Component& owner) const;

  void Tick();

 private:
  struct Call {
    const Component* owner;
    std::shared_ptr<LifeToken> life;
    std::string name;
    double due;
    float rate;
    std::function<void()> fn;
    bool cancelled = false;
  };

  const Clock& clock_;
  std::vector<Call> calls_;
  int ticking_ = 0;
};

}  // namespace engine
