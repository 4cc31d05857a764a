#include "engine/core/DelayedCalls.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/scene/Component.h"

namespace engine {

void DelayedCalls::Add(const Component& owner, std::string name, float delay, float rate,
                       std::function<void()> fn) {
  calls_.push_back(
      Call{&owner, owner.life(), std::move(name), clock_.time() + delay, rate, std::move(fn)});
}

void DelayedCalls::Cancel(const Component& owner, const std::string& name) {
  for (auto& c : calls_)
    if (c.owner == &owner && c.name == name) c.cancelled = true;
}

void DelayedCalls::CancelAll(const Component& owner) {
  for (auto& c : calls_)
    if (c.owner == &owner) c.cancelled = true;
}

bool DelayedCalls::IsPending(const Component& owner, const std::string& name) const {
  for (const auto& c : calls_)
    if (c.owner == &owner && c.name == name && !c.cancelled && c.life->alive) return true;
  return false;
}

bool DelayedCalls::IsPending(const Component& owner) const {
  for (const auto& c : calls_)
    if (c.owner == &owner && !c.cancelled && c.life->alive) return true;
  return false;
}

void DelayedCalls::Tick() {
  const double now = clock_.time();
  const std::size_t end = calls_.size();
  for (std::size_t i = 0; i < end; ++i) {
    if (calls_[i].cancelled || !calls_[i].life->alive || now < calls_[i].due) continue;
    // Copy the callable: the call may add or cancel calls and so move this vector.
    std::function<void()> fn = calls_[i].fn;
    if (calls_[i].rate < 0) {
      calls_[i].cancelled = true;
    } else {
      calls_[i].due += std::max(calls_[i].rate, 1e-4f);
    }
    fn();
  }
  std::erase_if(calls_, [](const Call& c) { return c.cancelled || !c.life->alive; });
}

}  // namespace engine
