#pragma once
// The frame boundary of the platform services. Answers that arrive from a worker thread or from
// the platform's own callbacks are handed to the game here, on the main thread, at the start of
// a frame, never inside the call that asked. Services register their hand-over with a lifetime
// token, so a service that was replaced or destroyed is skipped instead of called.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class Engine;

class PlatformPump : public EngineSystem {
 public:
  explicit PlatformPump(Engine&) {}
  static PlatformPump& Of(Engine& engine);

  // work runs at the start of every frame for as long as life has an owner.
  void Add(std::weak_ptr<const void> life, std::function<void()> work);

  SystemSlot slot() const override { return SystemSlot::PlatformPump; }
  void BeginFrame() override;

 private:
  struct Entry {
    std::weak_ptr<const void> life;
    std::function<void()> work;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
